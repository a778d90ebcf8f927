/*
 * Passes event names to the analytics service, queueing them until its dependency check has
 * succeeded. The check answers on a worker, and the result is posted to the main thread, where
 * `OnDependenciesChecked` flushes the queue and opens the direct path in `Send`.
 */
#include "game/services/FirebaseManager.h"

#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/scene/AppWide.h"
#include "engine/timing/MainThread.h"

namespace brumvale {

void FirebaseManager::Awake() {
    // A duplicate that does not become the app-wide instance must not start a second check.
    if (!BecomeAppWide(*this, Main)) return;
    // The worker only copies the handle; it is followed on the main thread.
    dependencyCheck = Outside().analytics->CheckDependencies([self = Handle(*this)](std::string problem) {
        MainThread::Post([self, problem = std::move(problem)] {
            if (self) self->OnDependenciesChecked(problem);
        });
    });
}

void FirebaseManager::LogEvent(std::string_view eventName) {
    std::string name;
    // "Ad Click" becomes "ad_click". The letter is unsigned because `std::tolower` is undefined
    // for negative values other than EOF.
    for (const unsigned char letter : eventName) name += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
    Send(std::move(name));
}

void FirebaseManager::LogEvent(std::string_view eventName, const Component* sender) {
    Log::Info("Event {} from {}", eventName, sender ? sender->Owner().Name() : "");
    Send(std::string(eventName));
}

void FirebaseManager::Send(std::string eventName) {
    // Development builds drop events here, before the queue, so nothing is held back for later
    // either.
    if (Outside().device.developmentBuild) return;
    if (initialized) {
        Outside().analytics->Send(eventName);
    } else {
        _offlineEvents.push_back(std::move(eventName));
    }
}

void FirebaseManager::OnDependenciesChecked(const std::string& problem) {
    if (!problem.empty()) {
        Log::Warning("Analytics is not available: {}", problem);
        return;
    }
    Log::Info("Analytics initialised");
    Analytics& analytics = *Outside().analytics;
    analytics.EnableCollection();
    // The queue is emptied and sent before the flag is set, so early events go out in the order
    // they were logged and ahead of later ones.
    for (const std::string& name : std::exchange(_offlineEvents, {})) analytics.Send(name);
    initialized = true;

    analytics.SetPushHooks({
        .tokenReceived = [](const std::string&) {},  // A secret, and we have no use for it.
        .messageReceived = [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); },
    });
}

}  // namespace brumvale
