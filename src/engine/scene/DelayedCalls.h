#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/scene/Component.h"

namespace brumvale {

/// The calls behind `Component::Invoke`, made in the order they were scheduled.
class DelayedCalls : public Ambient<DelayedCalls> {
public:
    /// An `interval` of 0 makes a single call.
    void Schedule(Component& target, Component::Method method, float delay, float interval);
    void Cancel(const Component& target, Component::Method method);
    bool IsScheduled(const Component& target, Component::Method method) const;

    void Update();

private:
    struct Call {
        Handle<Component> target;  ///< Null once the call is made or cancelled.
        Component::Method method;
        double due;
        float interval;

        bool Is(const Component& component, Component::Method called) const {
            return target == &component && method == called;
        }
    };

    std::vector<Call> calls_;
};

}  // namespace brumvale
