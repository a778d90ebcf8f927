/*
 * Counts the retries asked for since the last reset and turns that count into the wait before the
 * next load.
 */
#include "game/services/ads/LoadBackOff.h"

#include <algorithm>

#include "game/services/ads/AdManager.h"

namespace brumvale {
namespace {

constexpr int kMostDoublings = 6;

}  // namespace

void LoadBackOff::Retry(AdAction reload) {
    _adRequestsSent = std::min(_adRequestsSent + 1, kMostDoublings);
    // The first retry counts as 1 and waits 2 s.
    const auto delay = static_cast<float>(1 << _adRequestsSent);
    _adReloadRoutine = AdManager::Main->ReloadAd(delay, std::move(reload), [this] { Reset(); });
}

void LoadBackOff::Reset() {
    _adRequestsSent = 0;
    AdManager::BroadcastAdResult([pending = _adReloadRoutine] { StopRoutine(pending); });
}

}  // namespace brumvale
