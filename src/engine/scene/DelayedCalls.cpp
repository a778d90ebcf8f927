/*
 * Keeps timed method calls in a list to which Schedule appends, where Cancel only nulls the target
 * and Update alone removes entries, so that a callback may use either without shifting the indexes
 * of Update's loop.
 */
#include "engine/scene/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"

namespace brumvale {

void DelayedCalls::Schedule(Component& target, Component::Method method, float delay, float interval) {
    calls_.push_back({target, method, Time::Now() + delay, interval});
}

void DelayedCalls::Cancel(const Component& target, Component::Method method) {
    for (Call& call : calls_) {
        if (call.Is(target, method)) call.target = nullptr;
    }
}

bool DelayedCalls::IsScheduled(const Component& target, Component::Method method) const {
    return std::ranges::any_of(calls_, [&](const Call& call) { return call.Is(target, method); });
}

void DelayedCalls::Update() {
    // By index, and on a copy: a call may schedule others.
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        if (!Time::Reached(Time::Now(), calls_[i].due)) continue;
        const Call call = calls_[i];
        if (call.interval > 0) {
            // Keeps the rhythm but skips missed turns: with due 1.0 and interval 0.5, a call made
            // at 1.2 is next due at 1.5, one made at 3.0 at 3.0.
            calls_[i].due = std::max(call.due + call.interval, Time::Now());
        } else {
            // Cleared before the call, so the method may schedule itself again.
            calls_[i].target = nullptr;
        }
        if (Component* target = call.target) Guarded(target->Owner().Name(), [&] { (target->*call.method)(); });
    }
    std::erase_if(calls_, [](const Call& call) { return !call.target; });
}

}  // namespace brumvale
