#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/timing/Routine.h"

namespace brumvale {

/// A routine that has been started, with what it is waiting for.
class RunningRoutine : public Trackable {
public:
    /// The routine stops for good when `life` dies. `where` names it in the log.
    RunningRoutine(Routine routine, const Trackable& life, std::string where);

    bool IsOver() const { return stopped_ || !life_ || routine_.frame_.done(); }

    /// A routine that stops itself still runs to its next wait.
    void Stop() { stopped_ = true; }

    /// Runs to the next wait, if the last one is over.
    void Advance();

private:
    friend class Routine::promise_type;

    struct Wait {
        std::int64_t frame = 0;
        double time = 0;
        double realTime = 0;
        std::function<bool()> condition;

        bool IsOver() const;
    };

    Routine routine_;
    Routine::Frame innermost_;
    Handle<const Trackable> life_;
    std::string where_;
    Wait wait_;
    bool stopped_ = false;
};

using RoutineHandle = Handle<RunningRoutine>;

inline bool IsRunning(RoutineHandle routine) {
    return routine && !routine->IsOver();
}

/// Does nothing when the routine has ended or was never started.
inline void StopRoutine(RoutineHandle routine) {
    if (routine) routine->Stop();
}

}  // namespace brumvale
