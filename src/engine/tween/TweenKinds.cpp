/*
 * Builds tweens of place, size, rotation and plain values out of Custom. Each gives it a maker,
 * which returns the writer that is called with t. Where a tween starts from the object's present
 * state, the maker reads that state, so the start is what the object has when the maker runs. The
 * object is held by reference and must be alive whenever either runs.
 */
#include "engine/tween/Tween.h"

// The tweens that move, scale and turn an object.

namespace brumvale {
namespace {

template <class Read>
Tween& Travel(Object& object, Read read, void (Transform::*write)(const Vec3&), Vec3 target, float hop, float seconds) {
    return Tween::Custom(object, seconds, [=, &object]() -> Tween::Writer {
        // The hop term is 0 at both ends and the full hop at t = 0.5: with a hop of 2, t = 0.25
        // adds 4 * 2 * 0.25 * 0.75 = 1.5 along kUp.
        return [=, &object, from = Vec3((object.*read)())](float t) {
            (object.*write)(glm::mix(from, target, t) + kUp * (4 * hop * t * (1 - t)));
        };
    });
}

template <class Read>
Tween& Turn(Object& object, Read read, void (Transform::*write)(const Quat&), Quat target, float seconds) {
    return Tween::Custom(object, seconds, [=, &object]() -> Tween::Writer {
        // The end is written as the exact target, free of rounding. glm::slerp takes the shorter
        // way round, so a target 270 degrees off is reached by turning 90 the other way.
        return [=, &object, from = Quat((object.*read)())](float t) {
            (object.*write)(t == 1 ? target : glm::normalize(glm::slerp(from, target, t)));
        };
    });
}

}  // namespace

Tween& Tween::Move(Object& object, const Vec3& worldTarget, float seconds) {
    return Jump(object, worldTarget, 0, seconds);
}

Tween& Tween::MoveLocal(Object& object, const Vec3& localTarget, float seconds) {
    return JumpLocal(object, localTarget, 0, seconds);
}

Tween& Tween::Jump(Object& object, const Vec3& worldTarget, float height, float seconds) {
    return Travel(object, &Transform::Position, &Transform::SetPosition, worldTarget, height, seconds);
}

// The hop is added to the local position, so it rises along the parent's up and in the parent's
// units.
Tween& Tween::JumpLocal(Object& object, const Vec3& localTarget, float height, float seconds) {
    return Travel(object, &Transform::LocalPosition, &Transform::SetLocalPosition, localTarget, height, seconds);
}

Tween& Tween::Scale(Object& object, const Vec3& target, float seconds) {
    return Travel(object, &Transform::LocalScale, &Transform::SetLocalScale, target, 0, seconds);
}

Tween& Tween::Rotate(Object& object, const Vec3& worldDegrees, float seconds) {
    return Turn(object, &Transform::Rotation, &Transform::SetRotation, Euler(worldDegrees), seconds);
}

Tween& Tween::RotateLocal(Object& object, const Vec3& localDegrees, float seconds) {
    return Turn(object, &Transform::LocalRotation, &Transform::SetLocalRotation, Euler(localDegrees), seconds);
}

// Scales the angles instead of blending two rotations, so whole turns are kept: 720 degrees about
// one axis has gone round once at t = 0.5.
Tween& Tween::RotateBy(Object& object, const Vec3& degrees, float seconds) {
    return Custom(object, seconds, [&object, degrees]() -> Writer {
        return [&object, degrees, from = object.LocalRotation()](float t) {
            object.SetLocalRotation(from * Euler(degrees * t));
        };
    });
}

Tween& Tween::Value(const Trackable& owner, float from, float to, float seconds, std::function<void(float)> write) {
    return Custom(owner, seconds, [=]() -> Writer { return [=](float t) { write(glm::mix(from, to, t)); }; });
}

}  // namespace brumvale
