#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/timing/Waits.h"

namespace brumvale {

class RunningRoutine;

/// The return type of a timed routine. It does nothing until it is given to `Component::StartRoutine` or awaited by
/// another routine. Take parameters by value, and never make a capturing lambda a routine: both would dangle.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RunningRoutine;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

class Routine::promise_type {
public:
    /// Suspends unless there is nothing to wait for.
    struct Pause : std::suspend_always {
        bool over = false;
        bool await_ready() const noexcept { return over; }
    };

    /// Runs another routine as a part of this one.
    struct Call : std::suspend_always {
        Frame callee;
        std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
        void await_resume() const;
    };

    /// Goes back to the routine that awaited this one, if any.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure_ = std::current_exception(); }

    Pause await_transform(Seconds wait);
    Pause await_transform(RealSeconds wait);
    Pause await_transform(Frames wait);
    Pause await_transform(NextFrame) { return await_transform(Frames{1}); }
    Pause await_transform(Handle<RunningRoutine> other);
    Call await_transform(Routine&& callee) const { return {{}, callee.frame_}; }
    template <class Condition>
    Pause await_transform(Until<Condition> wait) {
        return PauseUntil(wait.condition);
    }

private:
    friend class RunningRoutine;

    Pause PauseUntil(std::function<bool()> condition);

    RunningRoutine* running_ = nullptr;
    Frame caller_;
    std::exception_ptr failure_;
};

}  // namespace brumvale
