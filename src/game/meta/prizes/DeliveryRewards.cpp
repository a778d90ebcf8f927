/*
 * Runs a road of prizes and the timed event around it. Start restores the saved step; GetReward
 * pays the prize at that step, saves the next one and moves the road along. The event lives in a
 * stored launch date, from which CheckTimer derives the icon and the days left, and which it
 * deletes once the time is up.
 */
#include "game/meta/prizes/DeliveryRewards.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/core/Outside.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/AnimParams.h"
#include "game/core/DateText.h"
#include "game/core/GameConstants.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

constexpr std::string_view kIndexKey = "DeliveryIndex";
constexpr std::string_view kLaunchKey = "LaunchDeliveryTime";

using Days = std::chrono::duration<double, std::chrono::days::period>;
constexpr Days kEventLength{5};

std::string EventName(const Prize& prize) {
    if (prize.skateboard) return "DeliveryReward_Skateboard";
    return fmt::format("DeliveryReward_{}_{}", prize.IsCash() ? "Cash" : "Diamond", prize.ShownAmount());
}

}  // namespace

void DeliveryRewards::Start() {
    index = GameConstants::LoadInt(kIndexKey, 0);
    // A finished road is saved as kSteps, so it begins again at the first prize on the next Start,
    // as does an index out of range.
    if (index < 0 || index >= kSteps) index = 0;
    GameConstants::SaveInt(kIndexKey, index);

    ShowProgress();
    content->SetNormalizedPosition(RoadPosition());
    CheckTimer();
}

void DeliveryRewards::ShowProgress() const {
    motorcycle->SetInteger(AnimParams::StepNum, index);
    freeRewardBtn->interactable = index < kSteps;
    for (int step = 0; step < kSteps; ++step) tick.at(step)->SetActive(step < index);
}

void DeliveryRewards::FreeReward() {
    AdsHandler::Request(RewardCode::DeliveryReward);
}

void DeliveryRewards::GetReward() {
    // A reward that arrives after the last step pays nothing, and at() below is kept within the
    // prizes.
    if (index >= kSteps) return;
    // The prize is read at the old index and the index then moves on: at index 2, prizes.at(2) is
    // paid and 3 is saved.
    const Prize& prize = prizes.at(index++);
    Pay(prize);
    GameConstants::SaveInt(kIndexKey, index);
    LogEvent(EventName(prize));

    ShowProgress();
    smoke->SetActive(true);
    // Starts from where the road stands now, so it does not jump if its position has changed since
    // the last step.
    Tween::Value(*content, content->NormalizedPosition(), RoadPosition(), kDriveSeconds,
                 [road = content](float position) { road->SetNormalizedPosition(position); })
        .Eased(Ease::InOutQuad);
}

void DeliveryRewards::OpenDeliveryPanel() {
    panel->SetActive(true);
    LogEvent("DeliveryPanel_Opened");
}

void DeliveryRewards::ActivateDeliveryEvent() {
    StoreDate(kLaunchKey, Outside().clock->Now());
    CheckTimer();
}

void DeliveryRewards::LaunchEvent() {
    // Clears an expired event first, so that the test below finds no date and starts a new one at
    // once.
    CheckTimer();
    if (!LoadDate(kLaunchKey)) ActivateDeliveryEvent();
}

void DeliveryRewards::CheckTimer() {
    std::optional<LocalTime> launch = LoadDate(kLaunchKey);
    // Set before the early return, so that a missing date also hides the icon.
    deliveryIcon->SetActive(launch.has_value());
    if (!launch) return;

    // A start in the future comes of a clock that was set back; counted from there the event would never end.
    const LocalTime now = Outside().clock->Now();
    if (*launch > now) {
        launch = now;
        StoreDate(kLaunchKey, now);
    }
    // Fractions of a day count: 1.25 days after the launch 3.75 are left, shown as 4 days. In the
    // last hours the text reads 0 days, and the event ends only below zero.
    const Days left = kEventLength - (now - *launch);
    if (left < Days::zero()) return ResetTimer();
    timeTxt->SetText(fmt::format("{:.0f} days", left.count()));
}

void DeliveryRewards::ResetTimer() {
    // The step on the road is kept; only the date and the icon go.
    Prefs().DeleteKey(kLaunchKey);
    deliveryIcon->SetActive(false);
}

}  // namespace brumvale
