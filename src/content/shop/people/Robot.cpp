/*
 * Puts the cleaning robot at its home, switched off, and builds the dock it parks on. The dock's
 * object serves twice: as the robot's initial transform and as the parent of a second figure that
 * stands in for it. Handlers on the robot's activity swap the two, so that showing one hides the
 * other.
 */
#include "content/shop/people/Robot.h"

#include "content/animations/Works.h"
#include "content/kit/Palette.h"
#include "content/kit/Show.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Shop.h"
#include "content/shop/people/Employees.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/PathAgent.h"
#include "game/core/ActivityEvents.h"
#include "game/floor/PlayerController.h"
#include "game/staff/CleaningBotTaskManager.h"

namespace brumvale {
namespace {

/// Towards the dining room.
constexpr float kParkedYaw = 180;

Model Dock() {
    using namespace palette;
    Model m;
    m.Puck(kSlate, 0.95f, 0.04f).Disc(kMint, 0.78f, {0, 0.045f, 0}, 16);
    m.Rounded(kSilver, {0.9f, 1.1f, 0.25f}, 0.1f, {0, 0, -0.95f});
    return m.Sphere(kLime, 0.13f, {0, 1.15f, -0.95f});
}

}  // namespace

CleaningBotTaskManager& BuildRobot(const Shop& shop, Object& pads, float speed) {
    using namespace floorplan;
    Object& object = shop.world.AddChild("Robot", kRobotHome, Yaw(kParkedYaw));
    object.SetActive(false);
    auto& robot = object.Add<CleaningBotTaskManager>();
    EquipWorker(robot, animations::AddRobot(object), animations::kRobotCarryAnchor);
    // This and the next lines reach through the robot's player and agent, so both must be set by
    // now; keep them after EquipWorker.
    robot.player->_playerAnimator = nullptr;
    // Trash knows no limit, so this keeps everything else out of its hands.
    robot.player->SetCapacity(0);
    robot.agent->maxSpeed = speed;
    robot.TrashBox = shop.world.AddChild("Robot's spot at the bin", kDonutBin + kAtBin);
    robot.initialTransform = Show(pads, Bake(Dock()), kRobotHome, kParkedYaw);

    // A motionless double stands on the dock while the robot is switched off.
    Animator& standIn = animations::AddRobot(*robot.initialTransform);
    standIn.SetEnabled(false);
    // The robot was switched off before anything subscribes, so that first hiding calls no
    // handler. None is needed, as the double is left standing until the robot is first shown.
    auto& activity = object.Add<ActivityEvents>();
    activity.onShown.Subscribe(standIn, [&standIn] { standIn.Owner().SetActive(false); });
    activity.onHidden.Subscribe(standIn, [&standIn] { standIn.Owner().SetActive(true); });
    return robot;
}

}  // namespace brumvale
