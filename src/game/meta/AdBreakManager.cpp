#include "game/meta/AdBreakManager.h"

#include <fmt/core.h>
#include <utility>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/timing/Await.h"
#include "engine/timing/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/meta/UIManager.h"
#include "game/services/AdsHandler.h"

namespace brumvale {

void AdBreakManager::Update() {
    if (panel.IsOpen()) TakeControlsOnceSeen();
    if (!GameManager::instance || GameManager::instance->playerCurrentLevel <= 0 || showingPopup) return;
    currentTimer += Time::Delta();
    if (currentTimer >= RemoteConfig::inGameAdTime) StartRoutine(AnnounceBreak());
}

Routine AdBreakManager::AnnounceBreak() {
    constexpr Seconds kBeforeCountdown{1};
    showingPopup = true;
    adLoadingInText->SetText({});
    adLoadingInObject->SetActive(true);
    co_await kBeforeCountdown;

    for (float temp = 0; temp < showAdTimer;) {
        temp += Time::Delta();
        adLoadingInText->SetText(fmt::format("BREAK IN 0{}", static_cast<int>(showAdTimer - temp)));
        co_await NextFrame{};
    }
    adLoadingInObject->SetActive(false);
    if (AdsHandler::Instance) ShowPopup();
}

void AdBreakManager::ShowPopup() {
    popupIndex = Random::Range(0, Count(popups) - 1);
    SetPanelShown(true);
    AdsHandler::Track("addbreak_popup_appears");
}

void AdBreakManager::ShowAd() {
    AdsHandler::Request(RewardCode::AdBreak);
    AdsHandler::Track("addbreak_popup_click_getnow");
}

void AdBreakManager::GiveReward() {
    SQLiteDatabaseManager::AddMoney(rewardAmount);
    Turnoff();
}

void AdBreakManager::HidePopup() {
    Turnoff();
    AdsHandler::Track("addbreak_popup_click_close");
    if (AdsHandler::Instance) AdsHandler::Instance->Interstitial();
}

void AdBreakManager::Turnoff() {
    SetPanelShown(false);
}

void AdBreakManager::SetPanelShown(bool shown) {
    showingPopup = shown;
    currentTimer = 0;
    for (int i = 0; i < Count(popups); ++i) popups[i]->SetActive(shown && i == popupIndex);
    panel.SetOpen(shown);
    // The controls go from the next frame on, once the panels' line has said whether this one waits; they come back
    // only if the break took them away: a break over the skin room leaves them hidden.
    if (!shown && std::exchange(hidControls, false)) UIManager::instance->cf2Canvas->SetActive(true);
}

void AdBreakManager::TakeControlsOnceSeen() {
    // While the panel waits behind another one the player keeps his controls, so that he can walk away from the desk
    // or station whose panel is up.
    if (panel.canvas->heldBack) return;
    Object& controls = *UIManager::instance->cf2Canvas;
    hidControls = hidControls || controls.IsActiveSelf();
    controls.SetActive(false);
}

}  // namespace brumvale
