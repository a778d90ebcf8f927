#pragma once

#include <concepts>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/timing/Routine.h"
#include "engine/timing/RunningRoutine.h"

namespace brumvale {

class Object;
class WiredLink;

/// A piece of behaviour on an object. Override the callbacks you need; the engine calls only those.
class Component : public Trackable {
public:
    using Method = void (Component::*)();

    virtual ~Component() = default;

    Object& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Enabled and on an active object: true from `OnEnable` to `OnDisable`.
    bool IsLive() const { return live_; }

    /// Runs `routine` at once up to its first wait. It stops when the object is deactivated or destroyed, not when
    /// this component is disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);

    /// Calls a method of this component after `delay` seconds, even if the object is inactive by then.
    template <std::derived_from<Component> T>
    void Invoke(void (T::*method)(), float delay) {
        Schedule(static_cast<Method>(method), delay, 0);
    }
    template <std::derived_from<Component> T>
    void InvokeRepeating(void (T::*method)(), float delay, float interval) {
        Schedule(static_cast<Method>(method), delay, interval);
    }
    template <std::derived_from<Component> T>
    void CancelInvoke(void (T::*method)()) {
        Cancel(static_cast<Method>(method));
    }
    template <std::derived_from<Component> T>
    bool IsInvoking(void (T::*method)()) const {
        return IsScheduled(static_cast<Method>(method));
    }

    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update, and after the `Awake` of everything that was activated along with it.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame, if `Awake` has run.
    virtual void OnDestroy() {}

    /// The links that its class declares `Wired`.
    const std::vector<const WiredLink*>& WiredLinks() const { return wired_; }

    /// `other` is the object on the other side of a contact with one of this object's colliders.
    virtual void OnTriggerEnter(Object& /*other*/) {}
    virtual void OnTriggerStay(Object& /*other*/) {}
    virtual void OnTriggerExit(Object& /*other*/) {}

private:
    friend class Object;
    friend class Scene;

    /// Which of the per-frame callbacks the component's class overrides.
    struct Ticks {
        bool fixedUpdate = false;
        bool update = false;
        bool lateUpdate = false;
    };

    void AwakeIfDue();
    void Refresh();
    void Call(Method callback);
    void Schedule(Method method, float delay, float interval);
    void Cancel(Method method);
    bool IsScheduled(Method method) const;

    Object* owner_ = nullptr;
    std::vector<const WiredLink*> wired_;
    Ticks ticks_;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
};

}  // namespace brumvale
