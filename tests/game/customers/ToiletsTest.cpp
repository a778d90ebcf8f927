/*
 * Plays out visits to the toilets on a running shop floor: diners go there, wait in line when no
 * toilet is free, and soil what they use until the player cleans it. The tests follow this through
 * the manager's own lists, where a toilet moves between AvailableToiletsForUse and DirtyToilets
 * and waiting customers stand in QueueLine. Cleaning takes a roll, so FetchRolls has to run before
 * CleanOne wherever the cleaning is meant to succeed.
 */
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/toilets/ToiletRolls.h"
#include "game/customers/toilets/ToiletsManager.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

class Toilets : public FloorFixture {
protected:
    static ToiletsManager& Manager() { return *Game().toiletsManager; }

    /// Soils every toilet, as if each had been used.
    static void Soil() {
        // The exchange empties the manager's list first, so the loop walks a list of its own
        // whatever MakeDirty does to the manager's.
        for (Toilet* toilet : std::exchange(Manager().AvailableToiletsForUse, {})) toilet->MakeDirty();
    }

    void FetchRolls() {
        StandAt(First<ToiletRolls>().Owner().Position());
        Advance(2);
    }

    void CleanOne() { StandAt(Manager().DirtyToilets.at(0)->Owner().Position()); }

    static std::vector<NpcControllerForToilets*> Visitors() {
        auto all = All<NpcControllerForToilets>();
        std::erase_if(all, [](const Component* trip) { return !trip->IsEnabled(); });
        return all;
    }
};

TEST_F(Toilets, OneDinerOfAMealUsesAToiletAndLeavesByThePizzaWingsExit) {
    Open(AreaId::Toilets);
    const TableManager& table = FillTable();
    ASSERT_TRUE(AdvanceUntil([&] { return table.IsDirty(); }, 10));
    ASSERT_EQ(Visitors().size(), 1u);
    const Handle<NpcControllerForToilets> visitor = Visitors().front();

    using enum NpcControllerForToilets::ActiveState;
    ASSERT_TRUE(AdvanceUntil([&] { return visitor->NpcActiveState == ReachedToilet; }, 40));
    Advance(5);
    EXPECT_TRUE(Manager().DirtyToilets.empty());
    // Clean five seconds after he arrived and dirty half a second later, so the use ends in
    // between.
    Advance(0.5f);
    EXPECT_EQ(Count(Manager().DirtyToilets), 1);
    EXPECT_FALSE(Manager().GetFreeToilet());
    EXPECT_EQ(visitor->Target(), Game().pizzaCafeCounter->pizzaQueueCounter->InstantiatePos);
    EXPECT_TRUE(AdvanceUntil([&] { return !visitor; }, 40));
}

TEST_F(Toilets, NoMoreAreAdmittedThanTheLineHoldsAndItMovesWhenAToiletIsCleaned) {
    Open(AreaId::Toilets);
    Soil();
    // One visitor a meal would make four, but the line has room for three.
    for (int meal = 0; meal < 4; ++meal) FillTable();
    Advance(40);
    EXPECT_EQ(Visitors().size(), 3u);
    ASSERT_EQ(Count(Manager().QueueLine), 3);
    EXPECT_EQ(Manager().peopleOnTheWay, 0);
    // Asking for a place in a full line must not count as someone on the way, hence the same check
    // before and after.
    EXPECT_EQ(Manager().GetQueueLineTarget(), nullptr);
    EXPECT_EQ(Manager().peopleOnTheWay, 0);

    FetchRolls();
    CleanOne();
    Advance(3);
    ASSERT_EQ(Count(Manager().QueueLine), 2);
    EXPECT_TRUE(Manager().QueueLine.front()->topQueueReaced);
    EXPECT_TRUE(Manager().CanUseToilet());
}

TEST_F(Toilets, FreeHandsGetARollPerDirtyToiletAndEachCleaningPays) {
    Open(AreaId::SecondToilet);
    const auto& dispenser = First<ToiletRolls>();
    Soil();
    CleanOne();
    EXPECT_EQ(Count(Manager().DirtyToilets), 2) << "cleaned without a roll";
    EXPECT_TRUE(dispenser.tissueRoll->IsActive() && dispenser.PickupTissueText->IsActive());

    // A donut in hand keeps rolls away; once it is gone, two dirty toilets give two rolls.
    Hand(Carrier(), kDonuts, 1);
    FetchRolls();
    EXPECT_EQ(Carrier().tissueRollCount(), 0);
    Carrier().RemoveDonut()->Destroy();
    FetchRolls();
    EXPECT_EQ(Carrier().tissueRollCount(), 2);

    CleanOne();
    CleanOne();
    EXPECT_TRUE(Carrier().IsEmptyHanded());
    EXPECT_EQ(Count(Manager().AvailableToiletsForUse), 2);
    EXPECT_EQ(Manager().moneyStockPile->donutsSold, 2);

    Soil();
    Step();
    EXPECT_TRUE(dispenser.tissueRoll->IsActive());
    EXPECT_FALSE(dispenser.PickupTissueText->IsActive());
}

TEST_F(Toilets, SomeoneWithRollsToSpareGetsNoMore) {
    Open(AreaId::Toilets);
    Soil();
    for (int i = 0; i < 2; ++i) Carrier().AddTissueRolls(Spawn("Roll"));
    FetchRolls();
    EXPECT_EQ(Carrier().tissueRollCount(), 2);
}

}  // namespace
}  // namespace brumvale
