/*
 * Covers two mishaps that stop the normal flow: a customer in line who takes a phone call and a
 * diner who falls asleep at the table. Both are normally left to chance, so the helpers set the
 * flags by hand and let the game act on them. Each mishap ends by itself after a while for
 * nothing, or sooner and for a reward if the player stays close long enough.
 */
#include "engine/audio/AudioSource.h"
#include "game/customers/CafeCounter.h"
#include "game/floor/kitchen/DonutStackCounter.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

class Incidents : public FloorFixture {
protected:
    void SetUp() override { Open(AreaId::TableB); }

    // Finds the first customer in line who is on the phone, or null if nobody is. It is asked anew
    // each time, since a call may end during any step.
    static NpcController* Caller() {
        for (NpcController* customer : DonutCounter().QueueLine) {
            if (customer->isReceivingCall) return customer;
        }
        return nullptr;
    }

    // Sets the flags that chance would set, then runs two steps for a customer to take the call.
    // The length of the line at that moment decides whether anyone does.
    void ArmCall() {
        DonutCounter().canCall = Game().isAnyNpcCalling = true;
        Step(2);
    }

    /// Lets a diner of the next meal fall asleep.
    TableManager& Doze() {
        // The flag must be on the table before it fills. The first free table is marked, which
        // counts on FillTable() seating the guests there.
        Game().cafeCounter->AvailableTablesForDinning.at(0)->canSleep = true;
        TableManager& table = FillTable();
        EXPECT_TRUE(AdvanceUntil([&] { return table.Sleeper() != nullptr; }, 15));
        return table;
    }

    void StandBy(const TableManager& table) { StandAt(table.Owner().Position() + kForward * 1.5f); }
};

TEST_F(Incidents, AreRolledFromTheThirdLevelOn) {
    const auto armed = [] {
        return Game().isAnyNpcCalling || std::ranges::any_of(All<TableManager>(), &TableManager::canSleep);
    };
    Game().playerCurrentLevel = 1;
    EXPECT_FALSE(AdvanceUntil(armed, 30));
    Game().playerCurrentLevel = 2;
    EXPECT_TRUE(AdvanceUntil(armed, 5));
}

TEST_F(Incidents, ACallIsDroppedInAShortLineAndOtherwiseHoldsUpThoseBehindForAMinute) {
    ArmCall();
    EXPECT_FALSE(Caller() || Game().isAnyNpcCalling);

    WaitForFullLine();
    ArmCall();
    ASSERT_TRUE(Caller());
    // Kept to show that the caller is still bound for the same spot 59 s later, although a seller
    // and ample stock would have moved the line on.
    const Object* slot = Caller()->Target();
    Stock(DonutCounter().donutStackCounter->donutAvailableList, 20);
    StandAt(DonutCounter().Owner().Position());
    Advance(59);
    ASSERT_EQ(Caller(), &DonutCounter().Head());
    EXPECT_EQ(Caller()->Target(), slot);
    EXPECT_TRUE(AdvanceUntil([] { return DonutCounter().audioSource->IsPlaying(); }, 0.3f));

    Advance(1.5f);
    EXPECT_FALSE(Caller());
    EXPECT_FALSE(DonutCounter().audioSource->IsPlaying());
    EXPECT_EQ(Save::Money(), 0);
}

TEST_F(Incidents, ThreeUnbrokenSecondsByTheCallerEndTheCallForAReward) {
    WaitForFullLine();
    ArmCall();
    const Vec3 beside = Caller()->Owner().Position() + kRight;
    // Two visits of 2.5 s add up to 5 s, but stepping away starts the count afresh, so neither
    // ends the call. The second visit then runs on past 3 s and does.
    for (int attempt = 0; attempt < 2; ++attempt) {
        StepAway();
        StandAt(beside);
        Advance(2.5f);
        ASSERT_TRUE(Caller());
    }
    Advance(5);
    EXPECT_FALSE(Caller());
    EXPECT_EQ(Save::Money(), 50);

    // The call ended about 4.5 s before this point. The flag thus stays up for at least 114 s
    // after a call and is down by about 122 s, and no new call can be told by it meanwhile.
    Advance(110);
    EXPECT_TRUE(Game().isAnyNpcCalling);
    Advance(7);
    EXPECT_FALSE(Game().isAnyNpcCalling);
}

TEST_F(Incidents, AWokenSleeperPaysOnceAndTheNextOneThereStillWakesByItself) {
    TableManager& table = Doze();
    // So late that the nap would run out while the sleeper is being shaken.
    Advance(19.5f);
    StandBy(table);
    // 19.5 s asleep and 5.3 s of shaking make 24.8 s, more than the nap of about 20 s seen below,
    // yet the sleeper has not paid: shaking holds off waking by itself.
    Advance(5.3f);
    EXPECT_EQ(Save::Money(), 0);
    Advance(4);
    EXPECT_EQ(Save::Money(), 50);
    EXPECT_THAT(table.moneyStockPile->donutsSold, testing::AnyOf(5, 10));

    Handles<TableManager>& free = Game().cafeCounter->AvailableTablesForDinning;
    ASSERT_TRUE(Contains(free, &table));
    // With only this table left in the list, Doze() must mark and fill the same one again.
    free = {table};
    Doze();
    Advance(19.5f);
    EXPECT_TRUE(table.Sleeper());
    Advance(2);
    EXPECT_TRUE(table.IsDirty());
    // Still the 50 from the first sleeper: one who wakes unaided pays nothing.
    EXPECT_EQ(Save::Money(), 50);
}

}  // namespace
}  // namespace brumvale
