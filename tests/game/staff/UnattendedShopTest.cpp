/*
 * Runs whole shops for half an hour of game time with no player input and fails as soon as
 * something stalls. After each engine tick it feeds every employee's task, each live seller's
 * sales and each table's dirtiness to a Watch of its own, which tells how long the value has stood
 * still. Purchases and staff are set up before the launch, while managers are hired after it, once
 * the sellers exist.
 */
#include <map>

#include "engine/Engine.h"
#include "engine/timing/Time.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/SellingPoint.h"
#include "game/floor/MoneyStockPile.h"
#include "support/StaffFixture.h"

namespace brumvale {
namespace {

struct Shift {
    const char* name;
    AreaId last;
    int employees;
    int level;
    int framesPerSecond;
    int sellingPoints;

    // Test names are taken from this output, so names must be unique and hold only letters, digits
    // and underscores.
    friend void PrintTo(const Shift& shift, std::ostream* out) { *out << shift.name; }
};

/// Notices something that has stayed the same for too long.
class Watch {
public:
    /// The seconds since `value` last changed.
    double Unchanged(int value) {
        // The exchange stores the new value as it compares the old one. A change is dated to the
        // call that sees it, so the value has to be passed in every frame.
        if (std::exchange(last, value) != value) since = Time::Now();
        return Time::Now() - since;
    }

private:
    int last = 0;
    double since = Time::Now();
};

class LongUnattendedShop : public StaffFixture, public testing::WithParamInterface<Shift> {};

TEST_P(LongUnattendedShop, KeepsSellingAndCleaningForHalfAnHour) {
    constexpr double kLongestTask = 120;
    constexpr double kLongestLull = 420;
    const auto& shift = GetParam();
    BuyUpTo(shift.last);
    SaveStaff(shift.employees, shift.level);
    Launch();
    auto sellers = All<SellingPoint>();
    // The count of live sellers is then checked, so a shop that opened too few fails here instead
    // of passing with less to watch.
    std::erase_if(sellers, [](const SellingPoint* seller) { return !seller->IsLive(); });
    ASSERT_EQ(std::ssize(sellers), shift.sellingPoints);
    for (SellingPoint* seller : sellers) seller->HireManager();
    const auto tables = All<TableManager>();

    // A Watch is made, and its clock started, when its component is first looked up.
    std::map<const Component*, Watch> watches;
    for (const double end = Time::Now() + 30 * 60; Time::Now() < end;) {
        engine->Tick(1.0f / static_cast<float>(shift.framesPerSecond));
        for (int i = 0; i < shift.employees; ++i) {
            // A pizza task of value 3 becomes -4, while a donut task of value 3 stays 3.
            const auto& pizzas = *Employee(i).aiTaskManagerPizzaCycle;
            // Pizza tasks are told from donut tasks apart, so that a change of wing counts as a change of task.
            const int task = pizzas.IsEnabled() ? -1 - static_cast<int>(pizzas.currentTaskState)
                                                : static_cast<int>(Employee(i).currentTaskState);
            ASSERT_LT(watches[&Employee(i)].Unchanged(task), kLongestTask)
                << "employee " << i << " is stuck in task " << task;
        }
        for (const SellingPoint* seller : sellers) {
            ASSERT_LT(watches[seller].Unchanged(seller->_moneyStockPile->donutsSold), kLongestLull)
                << "no sales at " << seller->Owner().Parent()->Parent()->Name();
        }
        for (const TableManager* table : tables) {
            // Asked for clean tables too, so that the clock restarts when one gets dirty. A table
            // may stay clean for any length of time.
            const double seconds = watches[table].Unchanged(table->IsDirty());
            ASSERT_FALSE(table->IsDirty() && seconds > kLongestLull) << "a table is left dirty";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, LongUnattendedShop,
                         testing::Values(Shift{"OneSlowEmployee", AreaId::SkinRoom, 1, 0, 30, 1},
                                         Shift{"SlowStaff", AreaId::SkinRoom, 5, 0, 60, 1},
                                         Shift{"FastStaff", AreaId::SkinRoom, 5, 5, 30, 1},
                                         Shift{"FastStaffAtTheDriveThru", AreaId::DriveThru, 5, 5, 30, 2},
                                         Shift{"SlowStaffInTheWholeShop", AreaId::PizzaTableD, 5, 0, 30, 4},
                                         Shift{"FastStaffInTheWholeShop", AreaId::PizzaTableD, 5, 5, 30, 4}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace brumvale
