/*
 * Places a simulated player in a running shop, lets time pass, taps buttons by their label and
 * then inspects the skin room's trigger, cameras, canvases and save. In most tests the shop opens
 * with the room already bought and the player stands down beside the trigger, which draws him onto
 * the stand and brings up the close-up. That takes simulated seconds, so the advance has to come
 * between placing him and checking. Closing the room hands the view back and stores the choice.
 */
#include "content/shop/Floorplan.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/physics/Physics.h"
#include "game/customers/delivery/DeliveryGuyPanel.h"
#include "game/meta/AdBreakManager.h"
#include "game/meta/SkinTrigger.h"
#include "game/meta/UIManager.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

using testing::ElementsAre;

class SkinRoom : public FloorFixture {
protected:
    static SkinTrigger& Room() { return *Game().skinTrigger; }

    // Collects the index of every active model instead of stopping at the first, so a comparison
    // with a single number also fails when two skins show at once or none does.
    static std::vector<int> Worn() {
        std::vector<int> worn;
        for (int skin = 0; skin < Count(Room().playerSkins); ++skin) {
            if (Room().playerSkins[skin]->IsActive()) worn.push_back(skin);
        }
        return worn;
    }
};

TEST_F(SkinRoom, WalkingInOffersEverySkinAndClosingSavesTheLastChosen) {
    Open(AreaId::SkinRoom);
    StandAt(Room().Owner().Position() - kRight * 0.7f);
    Advance(3);
    EXPECT_LT(Distance(Carrier().Owner(), *Room().playerTransform), 0.01f);
    EXPECT_EQ(&CameraDirector::Current().Shown()->Owner(), Room().cameras.back());
    EXPECT_FALSE(UIManager::instance->cf2Canvas->IsActive());
    // The canvas was already off when the popup came up, so hiding the popup must leave it off.
    // Switching it on without a condition would bring it back over the open room.
    Game().adBreakManager->ShowPopup();
    Step();
    Game().adBreakManager->HidePopup();
    Step();
    EXPECT_FALSE(UIManager::instance->cf2Canvas->IsActive()) << "an ad break gives back only what it took";

    // The taps are out of order and end on 3, so neither the first skin, the first tap nor the
    // number of taps can pass for the last choice.
    for (const char* skin : {"Skin 2", "Skin 0", "Skin 3"}) Tap(skin);
    EXPECT_THAT(Worn(), ElementsAre(3));
    Tap("Close");
    // He has not moved off the stand, so this second gives the trigger time to open again if
    // closing did not hold it back.
    Advance(1);
    EXPECT_FALSE(Room().IsOpened()) << "it opened again under the player";
    EXPECT_TRUE(UIManager::instance->cf2Canvas->IsActive());
    EXPECT_EQ(Save::PlayerSkin(), 3);
}

TEST_F(SkinRoom, NowhereInTheRoomIsThePlayerHiddenFromTheCamera) {
    Open(AreaId::SkinRoom);
    constexpr float kHead = 2;
    const Vec3 room = floorplan::kSkinRoom.Centre();
    const Vec2 half = floorplan::kSkinRoom.Size() / 2.0f;
    // The grid keeps half a unit clear of the walls and moves a quarter of a unit at a time, with
    // x and z as offsets from the room's centre.
    for (float x = -half.x + 0.5f; x < half.x; x += 0.25f) {
        for (float z = -half.y + 0.5f; z < half.y; z += 0.25f) {
            StandAt(room + Vec3(x, 0, z));
            Advance(0.5f);
            const Vec3 head = Carrier().Owner().Position() + kUp * kHead;
            // The ray leaves the head against the camera's viewing direction, so whatever it meets
            // lies between the player and the view.
            const Ray toCamera{head, -Camera::Current().Forward()};
            for (const Collider* solid : Physics::Current().Obstacles()) {
                if (solid->Kind() != ColliderKind::Solid) continue;
                const auto hit = solid->WorldShape().Hit(toCamera);
                // A hit counts when the solid rises above head height, 2 here; anything lower is
                // let pass.
                EXPECT_FALSE(hit && solid->WorldShape().top > kHead) << "at " << x << ", " << z;
            }
        }
    }
}

TEST_F(SkinRoom, ItsButtonFetchesAPlayerWhoIsBehindAWall) {
    Open(AreaId::SkinRoom);
    // Two units outside the room's edge, level with the trigger. The floor plan's y is the world's
    // z.
    StandAt({Room().Owner().Position().x, 0, floorplan::kSkinRoom.min.y - 2});
    Advance(2);
    Tap("Dress up");
    Advance(3);
    EXPECT_LT(Distance(Carrier().Owner(), *Room().playerTransform), 0.01f);
}

TEST_F(SkinRoom, ItsButtonShowsWhileThePlayerStillStandsOnTheStand) {
    Open(AreaId::SkinRoom);
    StandAt(Room().Owner().Position() - kRight * 0.7f);
    Advance(3);
    Tap("Close");
    for (const Vec2& window : {Vec2{540, 960}, Vec2{1080, 2400}, Vec2{1280, 720}}) {
        Camera::Current().SetViewportSize(window);
        Advance(1);
        // Without this the button could be showing merely because he had left the stand, and the
        // test would prove nothing.
        ASSERT_LT(Distance(Carrier().Owner(), *Room().playerTransform), 0.01f);
        EXPECT_NE(FindButton("Dress up"), nullptr) << window.x << "x" << window.y;
    }
}

TEST_F(SkinRoom, ClosingEndsThePullOntoTheStand) {
    Open(AreaId::SkinRoom);
    StandAt(floorplan::kSkinRoom.Centre() - kRight);
    Advance(2);
    // Closing follows at once, well before the three seconds other tests allow for reaching the
    // stand, so the pull is still unfinished.
    Tap("Dress up");
    Tap("Close");
    StepAway();
    Advance(3);
    EXPECT_LT(glm::distance(Carrier().Owner().Position(), floorplan::kPlayerStart), 0.1f);
    EXPECT_EQ(Room().animator->LayerWeight(3), 0);
}

TEST_F(SkinRoom, TheSavedSkinIsWornWithoutTheRoomAndAnUnknownOneIsTheFirst) {
    Save::Prepare();
    // Skin 3 exists and is worn as saved; 99 matches no model and falls back to index 0. The
    // restart makes the game read the value afresh.
    for (const auto& [saved, worn] : {std::pair{3, 3}, {99, 0}}) {
        Save::SetPlayerSkin(saved);
        Restart();
        EXPECT_THAT(Worn(), ElementsAre(worn));
    }
}

// The rider comes long after the room was built, and goes again while it is closed.
TEST_F(SkinRoom, TheCloseUpHidesARidersOrderUntilItCloses) {
    Open(AreaId::SkinRoom);
    Game().SpwanDeliveryGuy();
    ASSERT_TRUE(AdvanceUntil([] { return !All<DeliveryGuyController>().empty(); }, 1));
    const Handle<DeliveryGuyController> rider = First<DeliveryGuyController>();
    ASSERT_TRUE(AdvanceUntil([&] { return rider->isWaiting(); }, 15));
    // Used while the rider is there, and not touched again after the wait for him to go.
    const Canvas& order = *First<DeliveryGuyPanel>().panel.canvas;
    ASSERT_TRUE(order.IsShown());

    const auto visit = [this] {
        StandAt(Room().Owner().Position() - kRight * 0.7f);
        Advance(3);
    };
    visit();
    EXPECT_FALSE(order.IsShown());
    Tap("Close");
    EXPECT_TRUE(order.IsShown());

    StepAway();
    // The handle turns false once the rider is gone, so the second visit opens a room that has
    // already hidden and restored his order.
    ASSERT_TRUE(AdvanceUntil([&] { return !rider; }, 90));
    visit();
    EXPECT_TRUE(Room().IsOpened());
}

TEST_F(SkinRoom, BuyingItDoesNotOpenIt) {
    // The money is the price of the room, so standing in it completes the purchase with the player
    // already inside.
    Open(AreaId::BigTableA, PriceOf(AreaId::SkinRoom));
    StandAt(floorplan::kSkinRoom.Centre() + Vec3{0.3f, 0, -0.3f});
    EXPECT_FALSE(AdvanceUntil([] { return Room().IsOpened(); }, 5));
    // Shows that the purchase went through; otherwise a room nobody bought would pass as one that
    // stayed closed.
    EXPECT_TRUE(Room().IsLive());
}

}  // namespace
}  // namespace brumvale
