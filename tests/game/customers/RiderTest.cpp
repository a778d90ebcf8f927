/*
 * Follows a delivery rider who arrives with a large order, waits about a minute for it and leaves,
 * paid for or not. The player hands over donuts by standing next to him, in as many visits as he
 * likes, and the money comes only with the last donut. The next rider is due some five minutes
 * later.
 */
#include "engine/ui/Text.h"
#include "game/customers/delivery/DeliveryGuyPanel.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

class Rider : public FloorFixture {
protected:
    void SetUp() override { Open(AreaId::TableB); }

    // Waits first for a rider to exist, then for him to reach his place. The handle turns false
    // once he is destroyed.
    Handle<DeliveryGuyController> WaitingRider(float within) {
        EXPECT_TRUE(AdvanceUntil([] { return !All<DeliveryGuyController>().empty(); }, within));
        auto& rider = First<DeliveryGuyController>();
        EXPECT_TRUE(AdvanceUntil([&] { return rider.isWaiting(); }, 15));
        return rider;
    }

    void Bring(const DeliveryGuyController& rider, int donuts) {
        Hand(Carrier(), kDonuts, donuts);
        StandAt(rider.Owner().Position() + kRight);
        Advance(3);
    }
};

TEST_F(Rider, ACompleteOrderPaysAtOnceAndTheNextRiderWantsOneMore) {
    Game().SpwanDeliveryGuy();
    const auto rider = WaitingRider(1);
    const auto& panel = First<DeliveryGuyPanel>();
    EXPECT_EQ(rider->timerText->GetText(), "00:59");

    Bring(*rider, 7);
    EXPECT_EQ(rider->Donutrequired_text->GetText(), "7/20");
    EXPECT_EQ(panel.donutsCountText->GetText(), "7/20");
    EXPECT_TRUE(panel.isShowing());
    EXPECT_EQ(Save::Money(), 0);

    // 13 are still missing from the 20, so of these 15 donuts 2 remain in hand.
    Bring(*rider, 15);
    EXPECT_EQ(Save::Money(), 200);
    EXPECT_EQ(Carrier().donutCount(), 2);
    EXPECT_FALSE(panel.isShowing());

    ASSERT_TRUE(AdvanceUntil([&] { return !rider; }, 15));
    Advance(299);
    EXPECT_TRUE(All<DeliveryGuyController>().empty());
    EXPECT_EQ(WaitingRider(2)->initialDonutRequirement, 21);
}

TEST_F(Rider, OneWhoseTimeIsUpTakesNothingMoreAndPaysNothing) {
    Game().SpwanDeliveryGuy();
    const auto rider = WaitingRider(1);
    // One donut short, and the 3 s spent here belong to his minute: with the 56.5 s that follow he
    // has waited 59.5 s.
    Bring(*rider, 19);
    Advance(56.5f);
    EXPECT_TRUE(rider->isWaiting());
    ASSERT_TRUE(AdvanceUntil([&] { return !rider->isWaiting(); }, 1));
    EXPECT_EQ(rider->timerText->GetText(), "00:00");

    // The player has not moved from the rider's side, so only the expired time keeps the missing
    // donut in his hand.
    Hand(Carrier(), kDonuts, 1);
    EXPECT_TRUE(AdvanceUntil([&] { return !rider; }, 15));
    EXPECT_EQ(Carrier().donutCount(), 1);
    EXPECT_EQ(Save::Money(), 0);
}

}  // namespace
}  // namespace brumvale
