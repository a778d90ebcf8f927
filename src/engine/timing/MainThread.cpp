/*
 * Queues actions under a lock and runs them, in the order they were posted, on the thread that
 * calls RunPosted.
 */
#include "engine/timing/MainThread.h"

#include "engine/core/Log.h"

namespace brumvale {

void MainThread::Post(std::function<void()> action) {
    MainThread& self = Current();
    const std::scoped_lock lock(self.mutex_);
    self.posted_.push_back(std::move(action));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(mutex_);
        // Swapped out so that actions run unlocked: one that posts again would otherwise deadlock,
        // and its new action waits for the next call.
        actions.swap(posted_);
    }
    for (const auto& action : actions) Guarded("posted action", action);
}

}  // namespace brumvale
