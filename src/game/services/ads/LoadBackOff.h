#pragma once

#include "engine/timing/RunningRoutine.h"
#include "game/services/ads/AdActions.h"

namespace brumvale {

/// Spaces the retries of a failing load: 2, 4, 8, 16 and 32 s, and 64 s from then on.
class LoadBackOff {
public:
    void Retry(AdAction reload);

    /// Starts from 2 s again and calls off a pending retry.
    void Reset();

private:
    int _adRequestsSent = 0;
    RoutineHandle _adReloadRoutine;
};

}  // namespace brumvale
