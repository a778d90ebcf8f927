/*
 * Handles a power-up from claim to expiry. A claim only records the click and requests an ad; the
 * ByAD methods do the granting: they start the timer, then change the player or the robot. The
 * Disable methods stop the timer and, for the boards and the capacity, restore the player. Speed
 * is derived from the running timers and the office level instead of being saved and put back.
 */
#include "game/meta/powerups/PowerupsController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/ThirdPersonController.h"
#include "game/core/AnimParams.h"
#include "game/core/GameManager.h"
#include "game/floor/PlayerController.h"
#include "game/meta/BoosterController.h"
#include "game/meta/UIManager.h"
#include "game/meta/powerups/TimerManager.h"
#include "game/services/AdsHandler.h"
#include "game/staff/CleaningBotTaskManager.h"
#include "game/staff/OfficeManager.h"

namespace brumvale {
namespace {

const Vec3 kOnDeck{0, 0.573f, 0};
constexpr float kSkatingYaw = 70;
/// On top of the office's highest level.
constexpr int kExtraCapacity = 2;

TimerManager& Timers() {
    return *TimerManager::instance;
}

const OfficeManager& Office() {
    return *UIManager::instance->officeManager;
}

void Claim(std::string_view event, RewardCode reward) {
    AdsHandler::Track(event);
    AdsHandler::Request(reward);
}

// Level 0 means nothing bought and gives the base. Level n reads entry n - 1, so level 2 of {4, 5,
// 6} gives 5. A level beyond the list makes at() throw.
template <class Value>
Value InForce(const std::vector<Value>& values, int level, Value base) {
    return level > 0 ? values.at(level - 1) : base;
}

}  // namespace

void PowerupsController::EnableSkateboard() {
    Claim("speed_popup_click_claim", RewardCode::SkateboardPowerup);
}

void PowerupsController::EnableHoverBoard() {
    Claim("speed_popup_click_claim", RewardCode::HoverboardPowerup);
}

void PowerupsController::EnableCapacity() {
    Claim("capacity_popup_click_claim", RewardCode::CapacityPowerup);
}

void PowerupsController::EnableRobot() {
    Claim("robot_popup_click_claim", RewardCode::RobotPowerup);
}

void PowerupsController::EnableSkateboardByAD() {
    // The other board has to go first, because Dismount resets the model's position, which Mount
    // then sets for the new board.
    if (Timers().isHoverBoard()) DisableHoverBoard();
    UIManager::instance->DisableSkateboardPowerupPanel();
    // The timer must run before Mount, since PlayerSpeed counts a board only while its timer is
    // running.
    Timers().StartTimerSkateboard();
    Mount(*SkateBoard, AnimParams::Skateboard);
    // Only the skateboard turns the model, so the yaw is set here and not in Mount, and
    // DisableSkateboard takes it back.
    playerObj->SetLocalRotation(Yaw(kSkatingYaw));
}

void PowerupsController::EnableHoverBoardByAd() {
    if (Timers().isSkating()) DisableSkateboard();
    UIManager::instance->DisableHoverBoardPowerupPanel();
    Timers().StartTimerScooty();
    Mount(*HoverBoard, AnimParams::HoverBoard);
}

void PowerupsController::EnableCapacityByAD() {
    UIManager::instance->DisableCapacityPowerupPanel();
    Timers().StartTimerCapacity();
    // Built on the last entry, whatever level is bought: with entries 3, 5 and 8 the player can
    // carry 10. The list must not be empty, as back() needs an element.
    playerController->SetCapacity(Office().capacityValues.back() + kExtraCapacity);
}

void PowerupsController::EnableRobotByAD() {
    UIManager::instance->DisableRobotPowerupPanel();
    Timers().StartTimerRobot();
    cleaningBotTaskManager->Owner().SetActive(true);
}

void PowerupsController::DisableSkateboard() {
    // Stopped before Dismount, or PlayerSpeed would still count the board and leave its speed on
    // the player.
    Timers().StopSkateboard();
    Dismount(*SkateBoard, AnimParams::Skateboard);
    playerObj->SetLocalRotation(kNoRotation);
}

void PowerupsController::DisableHoverBoard() {
    Timers().StopScooty();
    Dismount(*HoverBoard, AnimParams::HoverBoard);
}

void PowerupsController::DisableCapacity() {
    Timers().StopCapacity();
    // The level is read now and not at the start of the power-up, so an upgrade bought in the
    // meantime takes effect here.
    playerController->SetCapacity(
        InForce(Office().capacityValues, Office().capacityLevel(), PlayerController::kBaseCapacity));
}

void PowerupsController::DisableRobot() {
    // Only the countdown ends; the robot's object, switched on by EnableRobotByAD, stays active
    // here.
    Timers().StopRobot();
}

float PowerupsController::PlayerSpeed(float walk) const {
    float speed = walk;
    // With a board speed of 8, a walk of 5 becomes 8 and a walk of 9 stays 9. The booster is
    // applied after this choice.
    if (Timers().isSkating()) speed = std::max(speed, maxSpeedSkateboard);
    if (Timers().isHoverBoard()) speed = std::max(speed, maxSpeedScooty);
    return GameManager::instance->boosterController->Lift(speed, minSpeed);
}

float PowerupsController::WalkSpeed() const {
    return InForce(Office().speedValues, Office().speedLevel(), minSpeed);
}

void PowerupsController::Mount(Object& board, std::string_view pose) {
    board.SetActive(true);
    playerObj->SetLocalPosition(kOnDeck);
    _playeranimator->SetBool(pose, true);
    thirdPersonController->moveSpeed = PlayerSpeed(WalkSpeed());
}

void PowerupsController::Dismount(Object& board, std::string_view pose) {
    board.SetActive(false);
    playerObj->SetLocalPosition({});
    _playeranimator->SetBool(pose, false);
    thirdPersonController->moveSpeed = PlayerSpeed(WalkSpeed());
}

}  // namespace brumvale
