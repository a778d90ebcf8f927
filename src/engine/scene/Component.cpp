/*
 * Carries a component through its life cycle and passes its routines and delayed calls on to their
 * schedulers. `Refresh` is the center: it wakes the component if due, then announces a change
 * between live and not live.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/timing/Routines.h"

namespace brumvale {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_->IsActive()) {
        Log::Warning("A routine cannot start on the inactive object '{}'", owner_->Name());
        return {};
    }
    return Routines::Current().Start(std::move(routine), *owner_->activation_, owner_->Name());
}

void Component::AwakeIfDue() {
    if (awake_ || !owner_->IsActive()) return;
    // Set before the call, so that an `Awake` which leads back here does not run again.
    awake_ = true;
    Call(&Component::Awake);
}

// Callbacks may switch anything on or off, so this only ever compares the state with what was last announced.
void Component::Refresh() {
    AwakeIfDue();
    // Read after `Awake`, which may have disabled the component or deactivated its object.
    const bool live = enabled_ && owner_->IsActive();
    if (live == live_) return;
    // Stored before the callback, so that a nested `Refresh` compares with the state being
    // announced.
    live_ = live;
    if (live && !started_) Scene::Current().pendingStarts_.emplace_back(this);
    Call(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(Method callback) {
    Guarded(owner_->Name(), [&] { (this->*callback)(); });
}

void Component::Schedule(Method method, float delay, float interval) {
    DelayedCalls::Current().Schedule(*this, method, delay, interval);
}

void Component::Cancel(Method method) {
    DelayedCalls::Current().Cancel(*this, method);
}

bool Component::IsScheduled(Method method) const {
    return DelayedCalls::Current().IsScheduled(*this, method);
}

}  // namespace brumvale
