/*
 * Keeps `available` up to date with a loop that waits for a network, fetches a probe page and then
 * counts down to the next probe. Other components read the flag or wait on it.
 */
#include "game/services/ConnectionDetector.h"

#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/scene/AppWide.h"
#include "engine/timing/Await.h"
#include "engine/timing/Time.h"

namespace brumvale {

bool ConnectionDetector::InternetReachable() const {
    return Outside().network->IsReachable();
}

void ConnectionDetector::Awake() {
    BecomeAppWide(*this, Main);
}

void ConnectionDetector::Start() {
    StartRoutine(ProbeLoop());
}

Routine ConnectionDetector::ProbeLoop() {
    while (true) {
        co_await Until{[this] { return InternetReachable(); }};
        co_await Probe();
        co_await CountDown();
    }
}

Routine ConnectionDetector::Probe() {
    // `available` keeps its previous value until the answer is in.
    HttpResponse response;
    co_await Await(Outside().network->Get(Outside().accounts.probePage), response);
    available = response.error.empty();
    if (!available) Log::Warning("Web Request Failed : {}", response.error);
}

/// Lasts until the next probe is due or the network is lost, and for a frame at least.
Routine ConnectionDetector::CountDown() {
    const double due = Time::Now() + _networkCheckDelay;
    do {
        co_await NextFrame{};
        // Losing the network ends the countdown early, so `ProbeLoop` probes again as soon as the
        // network is back instead of waiting out the delay.
        if (!InternetReachable()) {
            available = false;
            co_return;
        }
    } while (!Time::Reached(Time::Now(), due));
}

}  // namespace brumvale
