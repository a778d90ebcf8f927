/*
 * Swings a leaf as a damped spring. Each fixed step pulls the angle towards zero, lets touching
 * bodies replace the turning speed, and then applies the clamped angle on top of the rotation
 * found at `Start`.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"

namespace brumvale {
namespace {

constexpr float kWidestAngle = 100;
constexpr float kSpring = 30;
constexpr float kDamping = 6;
constexpr float kFastestPush = 540;
constexpr float kShortestLever = 0.3f;
constexpr float kAtRest = 0.05f;

}  // namespace

void Rigidbody::Start() {
    leaf_ = Owner().Get<Collider>();
    closed_ = Owner().LocalRotation();
}

void Rigidbody::FixedUpdate() {
    if (isKinematic || !leaf_) return;
    const float before = angle_;
    turnSpeed_ -= (kSpring * angle_ + kDamping * turnSpeed_) * Time::Delta();
    for (const Collider* sensor : Physics::Current().Sensors()) {
        if (leaf_->IsLive() && sensor != leaf_ && sensor->Kind() == ColliderKind::Body) YieldTo(sensor->WorldShape());
    }
    angle_ = std::clamp(angle_ + turnSpeed_ * Time::Delta(), -kWidestAngle, kWidestAngle);
    // Both must be small, or a leaf swinging through its closed angle would stop there.
    if (std::abs(angle_) < kAtRest && std::abs(turnSpeed_) < kAtRest) angle_ = turnSpeed_ = 0;
    if (angle_ != before) Owner().SetLocalRotation(closed_ * Yaw(angle_));
}

void Rigidbody::YieldTo(const Shape& body) {
    const Shape::Gap gap = leaf_->WorldShape().GapTo(body.center);
    const float depth = body.radius - gap.distance;
    if (depth <= 0) return;
    const Vec2 arm = body.center - OnGround(Owner().Position());
    const float leverage = arm.x * gap.outward.y - arm.y * gap.outward.x;
    // The angle whose arc is as long as the overlap: 0.1 deep on an arm of 0.5 gives 0.2 radians,
    // about 11.5 degrees. The shortest lever keeps it bounded near the hinge.
    const float degrees = glm::degrees(depth / std::max(glm::length(arm), kShortestLever));
    // Speed for half that angle in this step, up to the cap. It is assigned, not added, so the
    // last touching body decides.
    turnSpeed_ = std::copysign(std::min(degrees / Time::Delta() / 2, kFastestPush), leverage);
}

}  // namespace brumvale
