#pragma once

#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace brumvale {

/// Something to do at one step of an ad's life. It may be empty.
using AdAction = std::function<void()>;

struct LoadActions {
    AdAction onAdRequested;
    AdAction onLoadSuccess;
    AdAction onLoadFail;
};

struct ShowActions {
    AdAction onAdOpen;
    AdAction onAdClose;
    AdAction onViewSuccess;
    AdAction onViewFail;
    AdAction onRewardGranted;
};

/// Makes `action` end with `next`.
inline void Extend(AdAction& action, AdAction next) {
    action = [first = std::move(action), next = std::move(next)] {
        if (first) first();
        next();
    };
}

/// `event` must outlive the action.
inline AdAction Raising(const Event<>& event) {
    return [&event] { event.Raise(); };
}

}  // namespace brumvale
