/*
 * Runs a wheel spin from the watched ad to the paid prize. StartSpin has the wheel draw its
 * segment and stores that number as owed before the turn has ended. When the wheel stops, its
 * event reaches PaySegment, which pays and clears the debt. PayOwedSpin settles a debt that is
 * still stored by going to PaySegment directly.
 */
#include "game/meta/prizes/WheelManager.h"

#include "engine/core/Lists.h"
#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/meta/prizes/WheelSpinner.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

/// The segment that the spin under way stops on, from the moment its ad has paid until its prize is.
constexpr std::string_view kOwedSegment = "SpinWheelOwedSegment";

}  // namespace

void WheelManager::Start() {
    wheel->onStopped.Subscribe(*this, &WheelManager::PaySegment);
}

void WheelManager::OpenSpinWheel() {
    Owner().SetActive(true);
    LogEvent("SpinWheel_Opened");
}

void WheelManager::Spin() {
    AdsHandler::Request(RewardCode::SpinWheel);
}

void WheelManager::StartSpin() {
    LogEvent("SpinWheel_Ad_Watched");
    spinButton->interactable = false;
    Prefs().SetInt(kOwedSegment, wheel->Spin());
}

void WheelManager::PayOwedSpin() {
    const int segment = Prefs().GetInt(kOwedSegment);
    // Segments count from 1, so a number outside 1 to the prize count has no prize and is dropped
    // unpaid.
    if (segment < 1 || segment > Count(prizes)) return Prefs().DeleteKey(kOwedSegment);
    // Must precede PaySegment, since OnEnable hides the reward panel that PaySegment shows.
    Owner().SetActive(true);
    wheel->RestOn(segment);
    PaySegment(segment);
}

void WheelManager::PaySegment(int segment) {
    spinButton->interactable = true;
    const Prize& prize = prizes.at(segment - 1);
    // Grouped so that the prize and the end of the debt belong together; a debt left behind would
    // be paid again.
    SQLiteDatabaseManager::Atomically([&] {
        Pay(prize);
        Prefs().DeleteKey(kOwedSegment);
    });
    rewardTxt->SetText(std::to_string(prize.ShownAmount()));
    rewardIcon->sprite = prize.IsCash() ? rewardSprite.front() : rewardSprite.back();
    ShowReward(true);
    LogEvent("SpinWheel_Reward_Claimed");
}

void WheelManager::ShowReward(bool canShow) {
    rewardPnl->SetActive(canShow);
    spinWheel->SetActive(!canShow);
}

}  // namespace brumvale
