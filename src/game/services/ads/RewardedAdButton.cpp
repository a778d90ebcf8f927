/*
 * Turns presses of a button into requests to AdManager, and their outcomes back into the
 * component's own events. The loading type decides whether Awake, OnEnable or the press asks for
 * the load; with Custom, other code calls LoadAd. The actions handed over hold a handle to the
 * button, not a bare pointer.
 */
#include "game/services/ads/RewardedAdButton.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace brumvale {

void RewardedAdButton::Awake() {
    _button = Owner().Get<Button>();
    _button->onClick.Subscribe(*this, &RewardedAdButton::DisplayAd);
    if (_loadingType == LoadingTypes::Awake) LoadAd();
}

void RewardedAdButton::OnEnable() {
    if (_loadingType == LoadingTypes::Enable) LoadAd();
}

void RewardedAdButton::Update() {
    // Asked in each update, so the button follows ad availability without an event, and stays grey
    // while there is no ad manager.
    _button->interactable = AdManager::Main && AdManager::Main->CanShowAd();
}

void RewardedAdButton::LoadAd() {
    AdManager::Main->LoadRewardedAd(_adIndex, OnLoad());
}

void RewardedAdButton::DisplayAd() {
    if (_loadingType == LoadingTypes::Instant) {
        AdManager::Main->InstantRewardedAd(_adIndex, OnLoad(), OnShow());
    } else {
        AdManager::Main->DisplayRewardedAd(_adIndex, _reload, OnShow());
    }
}

AdAction RewardedAdButton::RaisingWhileAlive(Event<> RewardedAdButton::*event) {
    // The handle turns false once the button is gone, so a late outcome raises nothing.
    return [self = Handle(*this), event] {
        if (self) ((*self).*event).Raise();
    };
}

LoadActions RewardedAdButton::OnLoad() {
    return {
        .onAdRequested = RaisingWhileAlive(&RewardedAdButton::_onAdRequested),
        .onLoadSuccess = RaisingWhileAlive(&RewardedAdButton::_onLoadSuccess),
        .onLoadFail = RaisingWhileAlive(&RewardedAdButton::_onLoadFail),
    };
}

ShowActions RewardedAdButton::OnShow() {
    return {
        .onAdOpen = RaisingWhileAlive(&RewardedAdButton::_onAdOpen),
        .onAdClose = RaisingWhileAlive(&RewardedAdButton::_onAdClose),
        .onViewSuccess = RaisingWhileAlive(&RewardedAdButton::_onViewSuccess),
        .onViewFail = RaisingWhileAlive(&RewardedAdButton::_onViewFail),
        .onRewardGranted = RaisingWhileAlive(&RewardedAdButton::_onRewardGranted),
    };
}

}  // namespace brumvale
