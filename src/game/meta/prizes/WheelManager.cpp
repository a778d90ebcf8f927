#include "game/meta/prizes/WheelManager.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/prizes/WheelSpinner.h"
#include "game/services/AdsHandler.h"

namespace brumvale {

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
    wheel->Spin();
}

void WheelManager::PaySegment(int segment) {
    spinButton->interactable = true;
    const Prize& prize = prizes.at(segment - 1);
    Pay(prize);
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
