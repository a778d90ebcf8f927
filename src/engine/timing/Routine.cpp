/*
 * Links awaited routines into a chain: control passes straight from caller to callee and back,
 * while the RunningRoutine they share records the innermost frame and what it waits for. The
 * pauses only store that wait; RunningRoutine::Advance later decides whether it is over.
 */
#include "engine/timing/Routine.h"

#include "engine/timing/RunningRoutine.h"
#include "engine/timing/Time.h"

namespace brumvale {

using Promise = Routine::promise_type;

std::coroutine_handle<> Promise::Call::await_suspend(Frame caller) const noexcept {
    callee.promise().running_ = caller.promise().running_;
    callee.promise().caller_ = caller;
    // Advance resumes the innermost frame, so a wait inside the callee must continue the callee,
    // not its caller.
    callee.promise().running_->innermost_ = callee;
    return callee;
}

void Promise::Call::await_resume() const {
    // Rethrown inside the caller, which may catch it or fail in turn.
    if (callee.promise().failure_) std::rethrow_exception(callee.promise().failure_);
}

std::coroutine_handle<> Promise::Return::await_suspend(Frame finished) const noexcept {
    const Frame caller = finished.promise().caller_;
    // The outermost routine has no caller, so control falls back to Advance.
    if (!caller) return std::noop_coroutine();
    caller.promise().running_->innermost_ = caller;
    return caller;
}

Promise::Pause Promise::await_transform(Seconds wait) {
    // The extra frame makes even a wait of 0 seconds last until the next frame.
    running_->wait_ = {.frame = Time::Frame() + 1, .time = Time::Now() + wait.seconds};
    return {};
}

Promise::Pause Promise::await_transform(RealSeconds wait) {
    running_->wait_ = {.frame = Time::Frame() + 1, .realTime = Time::RealNow() + wait.seconds};
    return {};
}

Promise::Pause Promise::await_transform(Frames wait) {
    running_->wait_ = {.frame = Time::Frame() + wait.count};
    return {};
}

Promise::Pause Promise::await_transform(Handle<RunningRoutine> other) {
    return PauseUntil([other] { return !IsRunning(other); });
}

Promise::Pause Promise::PauseUntil(std::function<bool()> condition) {
    if (condition()) return {.over = true};
    running_->wait_ = {.frame = Time::Frame() + 1, .condition = std::move(condition)};
    return {};
}

}  // namespace brumvale
