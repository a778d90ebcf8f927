/*
 * Requests an interstitial each time the timer passes maxTime, if there is an AdsHandler, and
 * starts over either way. In the last five seconds it shows the time left, cut to whole seconds:
 * 41.2 of 45 reads 3.
 */
#include "game/meta/GamePlayAdManager.h"

#include <fmt/core.h>

#include "engine/timing/Time.h"
#include "engine/ui/Text.h"
#include "game/services/AdsHandler.h"

namespace brumvale {

void GamePlayAdManager::Start() {
    text->SetText({});
}

void GamePlayAdManager::Update() {
    constexpr float kWarningSeconds = 5;
    temp += Time::Delta();
    if (temp > maxTime) {
        temp = 0;
        text->SetText({});
        if (AdsHandler::Instance) AdsHandler::Instance->Interstitial_Splash_Gameplay();
    } else if (temp > maxTime - kWarningSeconds) {
        text->SetText(fmt::format("Ad Loading In {}", static_cast<int>(maxTime - temp)));
    }
}

}  // namespace brumvale
