#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace brumvale {

enum class Loop { Restart, Yoyo, Incremental };

/// A change spread over time: `Tween::Jump(donut, tray, 2, 0.3f).Delay(0.1f).OnComplete(...)`.
/// It reads its start value when its delay ends, runs on while its object is inactive, and ends silently when its
/// object is destroyed. Tweens on one object never cancel each other: the later one writes last.
class Tween : public Trackable {
public:
    /// Writes the value at a progress: 0 is the start, 1 the target.
    using Writer = std::function<void(float progress)>;
    /// Reads the start value and returns what carries on from it.
    using Opening = std::function<Writer()>;

    static constexpr int kEndless = -1;

    static Tween& Move(Object& object, const Vec3& worldTarget, float seconds);
    static Tween& MoveLocal(Object& object, const Vec3& localTarget, float seconds);
    /// One hop that rises `height` above the straight line.
    static Tween& Jump(Object& object, const Vec3& worldTarget, float height, float seconds);
    static Tween& JumpLocal(Object& object, const Vec3& localTarget, float height, float seconds);
    static Tween& Scale(Object& object, const Vec3& target, float seconds);
    static Tween& Scale(Object& object, float target, float seconds) { return Scale(object, Vec3(target), seconds); }
    /// To the given angles, the short way round.
    static Tween& Rotate(Object& object, const Vec3& worldDegrees, float seconds);
    static Tween& RotateLocal(Object& object, const Vec3& localDegrees, float seconds);
    /// By the given angles about the object's own axes; they may exceed a full turn.
    static Tween& RotateBy(Object& object, const Vec3& degrees, float seconds);

    template <class Image>
    static Tween& Fill(Image& image, float target, float seconds) {
        return Custom(image, seconds, [&image, target]() -> Writer {
            return [&image, from = image.fillAmount, target](float t) { image.fillAmount = glm::mix(from, target, t); };
        });
    }

    /// Hands `write` a number that runs from `from` to `to`, for as long as `owner` exists.
    static Tween& Value(const Trackable& owner, float from, float to, float seconds, std::function<void(float)> write);
    static Tween& Custom(const Trackable& owner, float seconds, Opening opening);

    /// An empty tween to be filled with `Append`, `Join` and `AppendInterval`. Its own ease is linear.
    static Tween& Sequence(const Trackable& owner);
    /// Takes over a tween that has just been made and plays it after everything so far.
    Tween& Append(Tween& step);
    /// The same, alongside the step appended last.
    Tween& Join(Tween& step);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    Tween& Delay(float seconds);
    Tween& Eased(Ease ease);
    /// Plays `count` times in all, or `kEndless`. A yoyo's way back counts as one.
    Tween& Loops(int count, Loop loop = Loop::Restart);
    /// Ignores the time scale.
    Tween& InRealTime();
    Tween& OnComplete(std::function<void()> callback);

    /// Stops where it is, without the callback.
    void Kill() { over_ = true; }
    bool IsOver() const { return over_ || !owner_; }

    /// Kills every tween that was made for `owner`.
    static void KillAll(const Trackable& owner);

    Tween(const Trackable& owner, float seconds, Opening opening);

private:
    friend class Tweens;

    struct Step {
        std::unique_ptr<Tween> tween;
        float start;
        bool done = false;
    };

    float Span() const { return delay_ + seconds_ * static_cast<float>(loops_); }
    Tween& Insert(Tween& step, float start);
    void Advance();
    bool Seek(double time);
    void Show(int cycle, float t);
    void PlaySteps(float time);
    void UndoSteps(float time);

    Handle<const Trackable> owner_;
    Opening opening_;
    Writer writer_;
    std::function<void()> onComplete_;
    std::vector<Step> steps_;
    double elapsed_ = 0;
    float seconds_;
    float delay_ = 0;
    int loops_ = 1;
    int cycle_ = 0;
    Loop loop_ = Loop::Restart;
    Ease ease_ = Ease::OutQuad;
    bool realTime_ = false;
    bool over_ = false;
};

using TweenHandle = Handle<Tween>;

inline bool IsRunning(TweenHandle tween) {
    return tween && !tween->IsOver();
}

/// Does nothing when the tween has ended or was never started.
inline void KillTween(TweenHandle tween) {
    if (tween) tween->Kill();
}

}  // namespace brumvale
