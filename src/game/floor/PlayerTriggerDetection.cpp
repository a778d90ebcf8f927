#include "game/floor/PlayerTriggerDetection.h"

#include "engine/animation/Animator.h"
#include "game/core/AnimParams.h"
#include "game/core/SoundManager.h"
#include "game/core/Tags.h"
#include "game/floor/RadialTrigger.h"

namespace brumvale {
namespace {

struct Gesture {
    int layer;
    std::string_view parameter;

    void Set(Animator& animator, bool playing) const {
        animator.SetLayerWeight(layer, playing ? 1 : 0);
        animator.SetBool(parameter, playing);
    }
};

constexpr Gesture kSlap{2, AnimParams::Slap};
constexpr Gesture kWakeUp{4, AnimParams::WakeUp};

}  // namespace

void PlayerTriggerDetection::StartSlap() {
    if (animator->GetBool(AnimParams::Holding)) return;
    SoundManager::Play(&SoundClips::slapSound);
    kSlap.Set(*animator, true);
}

void PlayerTriggerDetection::StopSlap() {
    kSlap.Set(*animator, false);
}

void PlayerTriggerDetection::StartWakeUp() {
    if (!animator->GetBool(AnimParams::Holding)) kWakeUp.Set(*animator, true);
}

void PlayerTriggerDetection::StopWakeUp() {
    kWakeUp.Set(*animator, false);
}

void PlayerTriggerDetection::OnTriggerEnter(Object& other) {
    if (const auto [timer, tracked] = ContactWith(other); timer) Track(*tracked, timer);
}

void PlayerTriggerDetection::OnTriggerStay(Object& other) {
    const auto [timer, tracked] = ContactWith(other);
    if (!timer) return;
    if (*tracked) {
        (*tracked)->StartTimer();
    } else {
        Track(*tracked, timer);
    }
}

// Whoever of them leaves, the one being timed is let go, and taken up again from naught at the next stay.
void PlayerTriggerDetection::OnTriggerExit(Object& other) {
    if (const auto [timer, tracked] = ContactWith(other); tracked) Track(*tracked, nullptr);
}

PlayerTriggerDetection::Contact PlayerTriggerDetection::ContactWith(const Object& other) {
    if (other.HasTag(Tags::Npc)) return {other.Get<RadialTrigger>(), &lastTriggeredNpc};
    if (other.HasTag(Tags::Employee)) return {other.Get<RadialTrigger>(), &lastTriggeredEmployee};
    return {};
}

// The one who is let go is always told, or its nap or call would stay paused for good.
void PlayerTriggerDetection::Track(Handle<RadialTrigger>& tracked, RadialTrigger* timer) {
    if (tracked) tracked->OffRadial();
    tracked = timer;
    if (timer) timer->OnRadial();
}

}  // namespace brumvale
