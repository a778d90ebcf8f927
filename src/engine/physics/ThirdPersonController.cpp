/*
 * Turns the stick into one frame of walking: its tilt, capped at 1, picks the animation state and
 * scales the speed, and its direction, turned by the camera's yaw, gives the heading.
 */
#include "engine/physics/ThirdPersonController.h"

#include <cmath>

#include "engine/timing/Time.h"

namespace brumvale {
namespace {

enum Gait { kIdle, kWalk, kRun };

constexpr float kDeadZone = 0.05f;
constexpr float kRunTilt = 0.6f;
constexpr float kTurnRate = 16;

}  // namespace

void ThirdPersonController::Update() {
    if (inputSource) moveInput = inputSource();
    const float tilt = controller->IsLive() && moveSpeed > 0 ? std::min(glm::length(moveInput), 1.0f) : 0;
    if (animator) animator->SetInteger(kStateParameter, tilt < kDeadZone ? kIdle : tilt < kRunTilt ? kWalk : kRun);
    // This also keeps a zero input from being normalized below.
    if (tilt < kDeadZone) return;

    const Vec3 heading = Yaw(cameraYaw) * glm::normalize(Vec3(moveInput.x, 0, moveInput.y));
    controller->Move(heading * (tilt * moveSpeed * Time::Delta()));
    // The exponential makes turning equally quick at any frame rate.
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(heading), 1 - std::exp(-kTurnRate * Time::Delta())));
}

void ThirdPersonController::OnDisable() {
    if (animator) animator->SetInteger(kStateParameter, kIdle);
}

}  // namespace brumvale
