/*
 * Covers three things that react to the player's surroundings: the timers of people nearby, camera
 * pans and a swinging door. The first two run in an opened shop, while the door needs only the
 * bare engine with a leaf and a visitor made on the spot. Each test moves a body or starts a
 * transition, lets frames pass, and then reads the state that is left.
 */
#include "content/shop/Floorplan.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/floor/CameraPanningManager.h"
#include "game/floor/DoorController.h"
#include "game/floor/RadialTrigger.h"
#include "game/meta/UIManager.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

using AroundThePlayer = FloorFixture;

// Records the calls it gets: held follows the latest OnRadial or OffRadial, and steps counts the
// calls of StartTimer.
struct Timer : RadialTrigger {
    void OnRadial() override { held = true; }
    void StartTimer() override { ++steps; }
    void OffRadial() override { held = false; }

    bool held = false;
    int steps = 0;
};

TEST_F(AroundThePlayer, ContactsWithoutATimerAreIgnoredAndAReplacedOneIsLetGo) {
    Open(AreaId::TableB);
    // Puts a new employee right on the carrier, so contact starts without anybody walking. The
    // caller decides whether it also gets a timer.
    const auto meet = []() -> Object& {
        Object& employee = Spawn("Employee", Carrier().Owner().Position());
        employee.SetTag(Tags::Employee);
        employee.Add<CapsuleCollider>(ColliderKind::Body, 0.4f, 2.0f);
        return employee;
    };
    const auto& first = meet().Add<Timer>();
    Step(3);
    // This one has no timer, so the contact with it must not end the hold on the first.
    meet();
    Step(3);
    EXPECT_TRUE(first.held);
    EXPECT_GT(first.steps, 0);

    const auto& second = meet().Add<Timer>();
    Step(3);
    EXPECT_FALSE(first.held);
    EXPECT_TRUE(second.held);
    StandAt(floorplan::kPlayerStart + kRight * 5.0f);
    EXPECT_FALSE(second.held);
}

TEST_F(AroundThePlayer, APanPutsTheControlsAwayShowsItsCameraAndComesBack) {
    Open(AreaId::TableB);
    CameraPanningManager& panning = *CameraPanningManager::instance;
    VirtualCamera& target = AddCamera(Scene::Root(), "Target");
    const Object& controls = *UIManager::instance->cf2Canvas;

    panning.TriggerCameraTransition(target, 4);
    Advance(0.4f);
    EXPECT_EQ(CameraDirector::Current().Shown(), panning.playerCamera);
    // At 0.4 seconds the player's camera is still shown, at 4.4 the target is, and by 4.6 the view
    // is back: the four seconds asked for start after a short delay.
    Advance(4);
    EXPECT_EQ(CameraDirector::Current().Shown(), &target);
    EXPECT_FALSE(controls.IsActive());
    Advance(0.2f);
    EXPECT_EQ(CameraDirector::Current().Shown(), panning.playerCamera);
    EXPECT_TRUE(controls.IsActive());
}

using Door = EngineFixture;

TEST_F(Door, OpensForThePlayerAloneAndClosesOnlyOnceItHasOpened) {
    Object& leaf = Spawn("Leaf");
    leaf.Add<CapsuleCollider>(ColliderKind::Trigger, 2.0f, 3.0f);
    leaf.Add<DoorController>().outsideOpenDirection = DoorController::OpenDirection::Push;
    Object& visitor = Spawn("Visitor", kRight * 9.0f);
    visitor.Add<CapsuleCollider>(ColliderKind::Body, 0.4f, 2.0f);
    // One visit is a stay at the door followed by two seconds far away, so the yaw returned is
    // where the leaf has come to rest.
    const auto yawAfterVisit = [&](float seconds) {
        visitor.SetPosition({});
        Advance(seconds);
        visitor.SetPosition(kRight * 9.0f);
        Advance(2);
        // Rounding comes before the remainder, so a yaw of 359.9 becomes 360 and then 0, the same
        // as a closed door.
        return std::lround(YawOf(leaf.Rotation())) % 360;
    };

    EXPECT_EQ(yawAfterVisit(0.5f), 0);
    visitor.SetTag(Tags::Player);
    // The leaf stays at 270 although the visitor left after half a second; it takes a second visit
    // to bring it back to 0.
    EXPECT_EQ(yawAfterVisit(0.5f), 270);
    EXPECT_EQ(yawAfterVisit(0.5f), 0);
}

}  // namespace
}  // namespace brumvale
