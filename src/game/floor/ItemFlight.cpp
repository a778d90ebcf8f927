/*
 * Moves loose items through the air in two ways: a routine that steps the arc itself and gives way
 * if the item is taken, and a tween that calls back on landing. Both detach the item first.
 */
#include "game/floor/ItemFlight.h"

#include "engine/scene/Scene.h"
#include "engine/timing/Time.h"
#include "engine/tween/Tween.h"

namespace brumvale {

Routine FlyInArc(Handle<Object> item, Vec3 target, float height, float seconds) {
    item->SetParent(nullptr);
    const Vec3 start = item->Position();
    // With `seconds` at zero or less the loop never runs, and the item stays where it was.
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame{};
        // During the wait the item may have been destroyed or given a new parent; moving it then
        // would pull it away from its new holder.
        if (!item || item->Parent() != &Scene::Root()) co_return;
        elapsed += Time::Delta();
        const float t = Clamp01(elapsed / seconds);
        // The sine lifts the straight path by nothing at the start, by the full `height` at t =
        // 0.5, and by practically nothing at the end.
        item->SetPosition(Lerp(start, target, t) + kUp * height * std::sin(kPi * t));
    }
}

void Throw(Object& item, const Vec3& target, float height, float seconds, float delay,
           std::function<void()> onLanding) {
    item.SetParent(nullptr);
    Tween::Jump(item, target, height, seconds).Delay(delay).OnComplete(std::move(onLanding));
}

void Toss(Object& item, const Vec3& target, float delay, std::function<void()> onLanding) {
    constexpr float kHeight = 3;
    constexpr float kSeconds = 0.1f;
    Throw(item, target, kHeight, kSeconds, delay, std::move(onLanding));
}

}  // namespace brumvale
