#pragma once

#include <vector>

#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/TableManager.h"
#include "game/floor/MoneyStockPile.h"
#include "game/floor/Product.h"
#include "support/GameFixture.h"

namespace brumvale {

/// The real shop with nothing going on but what a test sets going.
class FloorFixture : public GameFixture {
protected:
    using Save = SQLiteDatabaseManager;

    /// Launches a shop built up to `last`, at the first level: meals are short, and no incident is rolled.
    void Open(AreaId last, int money = 0);
    /// Out of every volume.
    void StepAway();

    static void Hand(PlayerController& carrier, const Product& product, int count);
    static void Stock(Handles<Object>& pan, int count);
    static QueueCounter& DonutCounter() { return *Game().queueCounter; }
    /// Waits until the donut line is full and everyone in it stands at their slot.
    void WaitForFullLine();
    /// Sells donuts until a table's meal has begun, then steps away, and returns that table.
    TableManager& FillTable();
};

}  // namespace brumvale
