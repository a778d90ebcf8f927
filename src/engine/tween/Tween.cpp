/*
 * Builds tweens and sequences and plays them by seeking. Advance adds the frame's time to a
 * running total, Seek turns the total into a cycle and a progress, and Show writes the eased value
 * or seeks the steps at their own local times. A step leaves the Tweens collection when it is
 * inserted, and from then on only its sequence moves it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/timing/Time.h"
#include "engine/tween/Tweens.h"

namespace brumvale {

Tween::Tween(const Trackable& owner, float seconds, Opening opening)
    : owner_(owner), opening_(std::move(opening)), seconds_(seconds) {}

Tween& Tween::Custom(const Trackable& owner, float seconds, Opening opening) {
    return Tweens::Current().Add(std::make_unique<Tween>(owner, seconds, std::move(opening)));
}

Tween& Tween::Sequence(const Trackable& owner) {
    return Custom(owner, 0, nullptr).Eased(Ease::Linear);
}

void Tween::KillAll(const Trackable& owner) {
    Tweens::Current().KillAll(owner);
}

Tween& Tween::Append(Tween& step) {
    return Insert(step, seconds_);
}

Tween& Tween::Join(Tween& step) {
    // After a step that starts at 1 s, the joined one starts at 1 s too, even if an interval was
    // appended in between.
    return Insert(step, steps_.empty() ? 0 : steps_.back().start);
}

Tween& Tween::AppendInterval(float seconds) {
    seconds_ += seconds;
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    // A sequence of no length finishes as soon as it is reached, so the callback adds no time.
    return Append(Sequence(*owner_).OnComplete(std::move(callback)));
}

Tween& Tween::Insert(Tween& step, float start) {
    // The endless count is -1, which would make Span meaningless.
    if (step.loops_ == kEndless) throw std::logic_error("a step of a sequence must end");
    steps_.push_back({Tweens::Current().Release(step), start});
    // The span is read now, so a step's delay and loops must be set before it is inserted. Started
    // at 1 s with a delay of 0.1 and 0.3 s of play, it stretches the sequence to 1.4 s.
    seconds_ = std::max(seconds_, start + step.Span());
    return *this;
}

Tween& Tween::Delay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::Eased(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::Loops(int count, Loop loop) {
    loops_ = count < 0 ? kEndless : std::max(count, 1);
    loop_ = loop;
    return *this;
}

Tween& Tween::InRealTime() {
    realTime_ = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Advance() {
    elapsed_ += realTime_ ? Time::RealDelta() : Time::Delta();
    // A tween killed during its own Seek ends without the callback.
    if (!Seek(elapsed_) || over_) return;
    over_ = true;
    if (onComplete_) onComplete_();
}

// Shows the tween as it is `time` after it was made, and tells whether that is its end.
bool Tween::Seek(double time) {
    if (!Time::Reached(time, delay_)) return false;
    // The exchange clears the opening, so the start value is read once and later cycles reuse it.
    if (opening_) writer_ = std::exchange(opening_, nullptr)();

    const bool finished = seconds_ <= 0 || (loops_ != kEndless && Time::Reached(time, Span()));
    // With a delay of 0.5 s, 2 s per cycle and 3 loops, a time of 3.5 gives 1.5 cycles: cycle 1,
    // halfway through. From 6.5 on it is finished and shows the end of cycle 2.
    const double cycles = finished ? 0 : std::max(time - delay_, 0.0) / seconds_;
    const int cycle = finished ? std::max(loops_ - 1, 0) : static_cast<int>(cycles);

    // A sequence plays every cycle out, so that none of its callbacks is skipped.
    for (; cycle_ < cycle && !steps_.empty(); ++cycle_) {
        Show(cycle_, 1);
        for (Step& step : steps_) {
            step.done = false;
            // Lets a nested sequence count its own loops from the start again.
            step.tween->cycle_ = 0;
        }
    }
    Show(cycle, finished ? 1 : static_cast<float>(cycles - cycle));
    return finished;
}

void Tween::Show(int cycle, float t) {
    const bool backwards = loop_ == Loop::Yoyo && cycle % 2 == 1;
    const float progress = Evaluate(ease_, backwards ? 1 - t : t);
    if (writer_) {
        // Incremental loops build on each other: halfway through cycle 2 the writer gets 2.5 if
        // the ease is linear.
        writer_(loop_ == Loop::Incremental ? static_cast<float>(cycle) + progress : progress);
    } else if (backwards) {
        UndoSteps(progress * seconds_);
    } else {
        PlaySteps(progress * seconds_);
    }
}

void Tween::PlaySteps(float time) {
    for (Step& step : steps_) {
        if (over_) return;
        if (step.done || step.tween->IsOver()) continue;
        // Before the step's start the local time is negative, so Seek returns false without
        // opening it. Once done, it is skipped until the next cycle, so its callback runs once per
        // cycle.
        step.done = step.tween->Seek(time - step.start);
        if (step.done && step.tween->onComplete_) step.tween->onComplete_();
    }
}

void Tween::UndoSteps(float time) {
    // Last step first, so that where steps write the same value, the earliest one has the final
    // say on the way back.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        Tween& tween = *step->tween;
        // A step whose end still lies before this time keeps its final value. One already passed
        // is held at its delay, which shows its start value, as a lower time would write nothing.
        if (!tween.IsOver() && time < step->start + tween.Span())
            tween.Seek(std::max(time - step->start, tween.delay_));
    }
}

}  // namespace brumvale
