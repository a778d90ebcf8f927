/*
 * Resumes a routine's innermost frame once its frame number, both clocks and its condition all
 * allow it, and turns an escaped exception into a stop and a log entry.
 */
#include "engine/timing/RunningRoutine.h"

#include "engine/core/Log.h"
#include "engine/timing/Time.h"

namespace brumvale {

RunningRoutine::RunningRoutine(Routine routine, const Trackable& life, std::string where)
    : routine_(std::move(routine)), innermost_(routine_.frame_), life_(life), where_(std::move(where)) {
    innermost_.promise().running_ = this;
}

void RunningRoutine::Advance() {
    try {
        if (IsOver() || !wait_.IsOver()) return;
        innermost_.resume();
        // Failures of awaited routines climb through their callers, so checking the outermost
        // frame is enough.
        if (const auto& failure = routine_.frame_.promise().failure_) std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Stop();
        Log::Exception(exception, where_);
    }
}

bool RunningRoutine::Wait::IsOver() const {
    // A new Wait is all zeros with no condition, so the first Advance runs at once.
    return Time::Frame() >= frame && Time::Reached(Time::Now(), time) && Time::Reached(Time::RealNow(), realTime) &&
           (!condition || condition());
}

}  // namespace brumvale
