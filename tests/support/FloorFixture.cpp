/*
 * Stages busy moments on the shop floor by spawning goods directly and then advancing the game
 * until the customers have reacted. Open comes first, since the other steps work on the game it
 * launches.
 */
#include "support/FloorFixture.h"

#include "content/shop/Floorplan.h"
#include "game/customers/CafeCounter.h"
#include "game/floor/kitchen/DonutStackCounter.h"

namespace brumvale {

// The save is written before Launch, so that the scene starts from it.
void FloorFixture::Open(AreaId last, int money) {
    BuyUpTo(last, money);
    Save::SetCurrentLevel(0);
    Save::SetStars(0);
    Launch();
}

void FloorFixture::StepAway() {
    StandAt(floorplan::kPlayerStart);
}

void FloorFixture::Hand(PlayerController& carrier, const Product& product, int count) {
    for (int i = 0; i < count; ++i) (carrier.*product.add)((carrier.*product.anchor)->AddChild("Item"));
}

void FloorFixture::Stock(Handles<Object>& pan, int count) {
    for (int i = 0; i < count; ++i) pan.emplace_back(Spawn("Item"));
}

void FloorFixture::WaitForFullLine() {
    const QueueCounter& counter = DonutCounter();
    const auto full = [&] {
        // The sizes are compared first, so an empty line never reaches back() as long as the
        // counter has slots.
        return counter.QueueLine.size() == counter.BuyerLinePos.size() &&
               Distance(counter.QueueLine.back()->Owner(), *counter.BuyerLinePos.back()) < 0.1f;
    };
    ASSERT_TRUE(AdvanceUntil(full, 40));
    Step(3);
}

TableManager& FloorFixture::FillTable() {
    TableManager& table = *Game().cafeCounter->AvailableTablesForDinning.at(0);
    Stock(DonutCounter().donutStackCounter->donutAvailableList, 20);
    StandAt(DonutCounter().Owner().Position());
    // The meal counts as begun once the table has left the available list; its seats then fill
    // while the player is away.
    EXPECT_TRUE(AdvanceUntil([&] { return !Contains(Game().cafeCounter->AvailableTablesForDinning, &table); }, 60));
    StepAway();
    EXPECT_TRUE(AdvanceUntil([&] { return table._remainingSeats == 0; }, 20));
    return table;
}

}  // namespace brumvale
