#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/timing/RunningRoutine.h"

namespace brumvale {

/// Owns the running routines and resumes them in the order they were started.
class Routines : public Ambient<Routines> {
public:
    /// Runs `routine` to its first wait, and from then on while `life` lasts.
    RoutineHandle Start(Routine routine, const Trackable& life, std::string where);

    void Update();

private:
    std::vector<std::unique_ptr<RunningRoutine>> running_;
};

}  // namespace brumvale
