#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Ambient.h"

namespace brumvale {

/// Hands actions from any thread to the start of the next frame.
class MainThread : public Ambient<MainThread> {
public:
    /// A worker that posts must be joined before the engine is destroyed.
    static void Post(std::function<void()> action);

    void RunPosted();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace brumvale
