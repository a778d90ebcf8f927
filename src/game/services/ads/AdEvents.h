#pragma once

#include "engine/core/Event.h"

namespace brumvale {

/// The hooks for following every ad of one format.
struct AdEvents {
    Event<> OnAdRequested;
    Event<> OnAdLoadSuccess;
    Event<> OnAdLoadFail;
    Event<> OnAdCalled;
    Event<> OnAdOpen;
    Event<> OnAdClose;
    Event<> OnAdViewSuccess;
    Event<> OnAdViewFail;
    Event<> OnRewardGranted;
};

}  // namespace brumvale
