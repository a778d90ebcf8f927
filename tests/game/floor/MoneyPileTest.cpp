/*
 * Tests the pile of bills that sales leave at a counter. Credit records sales, the pile shows
 * bills for them, the save keeps the number of sales, and standing at the pile turns that number
 * into money. The tests compare these figures, also across restarts, where the saved number is
 * back at once but the bills return only after a while.
 */
#include <limits>

#include "engine/graphics/MeshRenderer.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

constexpr float kPersonHeight = 2.3f;

class MoneyPile : public FloorFixture {
protected:
    /// The donut counter's, at 5 a unit.
    static MoneyStockPile& Pile() { return *DonutCounter()._moneyStockPile; }
    static int Stored() { return Save::GetStockPileAmount(Pile().prefIndex); }

    void Collect(const MoneyStockPile& pile = Pile()) {
        StandAt(pile.Owner().Position());
        Advance(0.5f);
        StepAway();
    }
};

TEST_F(MoneyPile, ShowsBillsByPriceAndPaysTheCountWithTheExtraProfit) {
    Open(AreaId::TableB);
    // The number of bills depends on the price, but the pay-out does not depend on the bills.
    // Three sales at 7 show 3 bills and pay 3 * (7 + 2) = 27, while three at 5 show 6 and pay 21.
    for (const auto& [price, bills] : {std::pair{1, 1}, {3, 1}, {5, 2}, {7, 1}, {8, 2}, {30, 7}}) {
        SCOPED_TRACE(price);
        Save::SetMoney(0);
        Game().extraProfit = 2;
        Pile().perDonutPrice = price;
        Pile().Credit(3);
        EXPECT_EQ(Pile().TotalMoneyOnStockPile(), 3 * bills);
        EXPECT_EQ(Stored(), 3);

        Collect();
        EXPECT_EQ(Save::Money(), 3 * (price + 2));
        EXPECT_EQ(Pile().TotalMoneyOnStockPile() + Stored(), 0);
    }
}

TEST_F(MoneyPile, AFullPileKeepsCountingAndItsPayOutSaturates) {
    Open(AreaId::TableB);
    Pile().Credit(207);
    Pile().Credit(5);
    // The 212 sales before this show 424 bills and the billion adds none, yet it is stored. At 5
    // each the total passes what an int can hold, so the balance stops at the largest int.
    Pile().Credit(1'000'000'000);
    EXPECT_EQ(Pile().TotalMoneyOnStockPile(), 424);
    EXPECT_EQ(Stored(), 1'000'000'212);
    Collect();
    EXPECT_EQ(Save::Money(), std::numeric_limits<int>::max());
}

// A pile that would stand higher than a person shows a short stack and its worth instead.
TEST_F(MoneyPile, AHighPileStaysBelowAPersonAndTellsItsWorth) {
    Open(AreaId::TableB);
    const auto top = [] {
        float highest = 0;
        for (const MeshRenderer* bill : Pile().Owner().GetAll<MeshRenderer>()) {
            // Inactive bills are left out, since they are not part of the visible stack.
            if (bill->Owner().IsActive()) highest = std::max(highest, bill->WorldBounds().max.y);
        }
        return highest;
    };
    Pile().Credit(20);
    Advance(1);
    EXPECT_FALSE(Pile().totalTag->IsActive());
    const float lowPile = top();

    Pile().Credit(600);
    Advance(1);
    EXPECT_LT(top(), kPersonHeight);
    EXPECT_GT(top(), lowPile);
    ASSERT_TRUE(Pile().totalTag->IsActive());
    // 620 sales at 5 make 3,100.
    EXPECT_EQ(Pile().totalText->GetText(), "3.1K");

    Collect();
    EXPECT_EQ(Save::Money(), 3100);
    EXPECT_FALSE(Pile().totalTag->IsActive());
}

TEST_F(MoneyPile, SalesAndPayOutsBeforeTheRestoreLoseNothingOfTheLastRun) {
    Open(AreaId::TableB);
    Pile().Credit(7);
    Restart();
    ASSERT_EQ(Pile().TotalMoneyOnStockPile(), 0);

    Pile().Credit(2);
    EXPECT_EQ(Stored(), 9);
    // Pays only the two new sales, 2 * 5 = 10. The seven of the last run stay stored, and the next
    // sale makes them eight.
    Collect();
    EXPECT_EQ(Save::Money(), 10);
    Pile().Credit(1);
    Advance(14);
    EXPECT_EQ(Stored(), 8);
    // The restored pile shows 8 * 2 = 16 bills and pays 40, which with the earlier 10 makes 50.
    EXPECT_EQ(Pile().TotalMoneyOnStockPile(), 16);
    Collect();
    EXPECT_EQ(Save::Money(), 50);
}

TEST_F(MoneyPile, TheFirstCashIsNotAddedAgainByRestarts) {
    Launch();
    Restart();
    Advance(14);
    Collect(*Game().moneyStockPile);
    Restart();
    Advance(14);
    Collect(*Game().moneyStockPile);
    // The cash goes through one restart before it is collected and one after, and still pays a
    // single time.
    EXPECT_EQ(Save::Money(), 210);
}

}  // namespace
}  // namespace brumvale
