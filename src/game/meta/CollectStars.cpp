/*
 * Plays a gain of stars as an animation in three stages: they pop up one after another, fly
 * together to the HUD, and make the target swell. Start must run first, since it records the
 * resting places that Fly returns the stars to. The routine owns its list of stars, but the images
 * behind it are shared between gains.
 */
#include "game/meta/CollectStars.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "game/core/SoundManager.h"

namespace brumvale {
namespace {

constexpr int kLargeGain = 4;
constexpr Seconds kSmallGainStep{0.1f};
constexpr Seconds kLargeGainStep{0.2f};
constexpr Seconds kPause{0.25f};
constexpr float kPopSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kArrivalSwell = 1.3f;
constexpr float kArrivalSwellSeconds = 0.12f;

}  // namespace

void CollectStars::Start() {
    initialPos3 = PutAway(stars3);
    initialPos4 = PutAway(stars4);
}

std::vector<CollectStars::Star> CollectStars::PutAway(const Handles<Rect>& stars) {
    std::vector<Star> homes;
    for (const auto& star : stars) {
        // The position is taken before any flight moves the star, and is the only record of where
        // it belongs.
        homes.push_back({star, star->AnchoredPosition()});
        star->Owner().SetLocalScale(0);
    }
    return homes;
}

void CollectStars::SendStars(int Count) {
    const bool large = Count >= kLargeGain;
    std::vector<Star> stars = large ? initialPos4 : initialPos3;
    // A gain of 2 takes the first two of the small set. The minimum keeps resize from adding
    // entries without a rect when the gain is larger than the set.
    stars.resize(std::min<std::size_t>(stars.size(), Count));
    StartRoutine(Fly(std::move(stars), large ? kLargeGainStep : kSmallGainStep));
}

Routine CollectStars::Fly(std::vector<Star> stars, Seconds step) const {
    for (const Star& star : stars) {
        Object& image = star.rect->Owner();
        // An earlier flight may still be moving this image, and has left it away from home at
        // scale 0 if it finished. Its tweens must end before the position and scale are reset.
        Tween::KillAll(image);
        star.rect->SetAnchoredPosition(star.home);
        image.SetActive(true);
        image.SetLocalScale(0);
        Tween::Scale(image, 1.0f, kPopSeconds).Eased(Ease::OutBack);
        co_await step;
    }
    SoundManager::Play(&SoundClips::starSpwan);
    co_await kPause;

    for (const Star& star : stars) {
        const Vec3 target(star.rect->AnchoredPositionAt(targetPoint->ScreenPoint()), 0);
        Tween::MoveLocal(star.rect->Owner(), target, kFlightSeconds).Eased(Ease::InOutBack);
        Tween::Scale(star.rect->Owner(), 0.0f, kFlightSeconds).Eased(Ease::InOutBack);
    }
    co_await kPause;
    SoundManager::Play(&SoundClips::starCollect);

    // The HUD's star swells as they arrive.
    co_await Seconds{kFlightSeconds - kPause.seconds};
    Object& target = targetPoint->Owner();
    Tween::KillAll(target);
    target.SetLocalScale(1);
    // Two yoyo loops go up to 1.3 and back, so the target ends at scale 1.
    Tween::Scale(target, kArrivalSwell, kArrivalSwellSeconds).Loops(2, Loop::Yoyo);
}

}  // namespace brumvale
