/*
 * Offers the player half of a task's remaining price in return for an ad. ShowVault decides
 * whether there is an offer and asks again later while the level or the price is too low. Standing
 * in the trigger long enough opens the panel, WatchAd requests the ad, and GiveReward pays the
 * amount that Offer stored.
 */
#include "game/expansion/VaultManager.h"

#include "engine/physics/Collider.h"
#include "engine/timing/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/core/Tags.h"
#include "game/expansion/CurrentTask.h"
#include "game/floor/MoneyCollect.h"
#include "game/meta/UIManager.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

constexpr int kFirstLevel = 3;
/// A cheaper task is waited out, and only a dearer one gets an offer.
constexpr int kPriceThreshold = 20;
constexpr float kFirstLookDelay = 1;
constexpr float kRetryDelay = 5;
constexpr float kDelayAfterClaim = 120;

}  // namespace

void VaultManager::Start() {
    Invoke(&VaultManager::ShowVault, kFirstLookDelay);
}

// The offer is half of the area for sale, whichever arrow was the last to move: a station's arrow has nothing to pay.
void VaultManager::ShowVault() {
    const GameManager& game = *GameManager::instance;
    const int level = game.playerCurrentLevel;
    const CurrentTask* task = game.areaForSale ? game.areaForSale : game.currentTask;
    if (level < kFirstLevel || (task && task->remaningPrice < kPriceThreshold)) {
        Hide();
        // ShowVault can also be called from outside while a retry is pending. Cancelling first
        // leaves one retry waiting instead of a growing number.
        CancelInvoke(&VaultManager::ShowVault);
        Invoke(&VaultManager::ShowVault, kRetryDelay);
    } else if (level != prevLevelNo && show && task && task->remaningPrice > kPriceThreshold) {
        // Integer division rounds down: with 75 still to pay the offer is 37.
        Offer(task->remaningPrice / 2);
        prevLevelNo = level;
    } else {
        Hide();
    }
}

void VaultManager::Offer(int money) {
    amount = money;
    SetActive(objectsToHide, true);
    collider->SetEnabled(true);
    for (Text* text : {amountText, amountText1}) text->SetText("$ " + std::to_string(amount));
}

void VaultManager::Hide() {
    SetActive(objectsToHide, false);
    collider->SetEnabled(false);
}

void VaultManager::OnTriggerStay(Object& other) {
    if (!show || !other.HasTag(Tags::Player)) return;
    currentTimer += Time::Delta();
    // The time adds up over the stay calls and keeps running after the panel has opened, so shown
    // is what stops it from opening again. Leaving resets both.
    if (shown || !Time::Reached(currentTimer, waitTimer)) return;
    shown = true;
    UIManager::instance->EnableVaultPanel();
}

void VaultManager::OnTriggerExit(Object& other) {
    if (!other.HasTag(Tags::Player)) return;
    currentTimer = 0;
    shown = false;
    UIManager::instance->DisableVaultPanel();
}

void VaultManager::WatchAd() {
    AdsHandler::Track("vault_click_claim");
    AdsHandler::Request(RewardCode::Vault);
}

void VaultManager::GiveReward() {
    // Hiding leaves amount as it is, so it can still be credited on the next line.
    Hide();
    SQLiteDatabaseManager::AddMoney(amount);
    GameManager::instance->moneyCollectObject->ShowCashAnimation();
    UIManager::instance->DisableVaultPanel();
    Invoke(&VaultManager::ShowVault, kDelayAfterClaim);
}

}  // namespace brumvale
