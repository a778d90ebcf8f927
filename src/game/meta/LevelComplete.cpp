/*
 * Fills and opens the panel for a finished level and pays its reward straight away. Show stores
 * the two amounts, and Pay adds them to the balance; the ad and the diamond offer call Pay again
 * for the same amounts, while a plain claim only closes the panel. The caller has to raise
 * playerCurrentLevel before Show, because the level number and the review check are read from it.
 */
#include "game/meta/LevelComplete.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/core/SoundManager.h"
#include "game/meta/InAppReview.h"
#include "game/services/AdsHandler.h"

namespace brumvale {

bool LevelComplete::CanShowAppReview(int level) {
    constexpr int kReviewLevels[] = {1, 5, 10};
    return Contains(kReviewLevels, level);
}

void LevelComplete::Show(const LevelRewards& levelReward) {
    // A reward that is not flagged is stored as 0, which lets Pay add both amounts without asking
    // again and clears what the last level left.
    cashReward = levelReward.hasCashReward ? levelReward.cashReward : 0;
    diamondReward = levelReward.hasDiamondReward ? levelReward.diamondReward : 0;
    dollarRewardObject->SetActive(levelReward.hasCashReward);
    dollarRewardAmount->SetText(std::to_string(cashReward));
    diamondRewardObject->SetActive(levelReward.hasDiamondReward);
    diamondRewardAmount->SetText(std::to_string(diamondReward));
    zoneUnlockedObject->SetActive(levelReward.zoneUnlocked > 0);
    zoneUnlockedText->SetText(fmt::format("Zone {} Unlocked", levelReward.zoneUnlocked));
    disturbingCustomerObject->SetActive(levelReward.disturbingCustomer);

    claimButton->SetActive(false);
    notEnoughDiamondsObject->SetActive(false);
    panel.SetOpen(true);
    StartRoutine(ShowClaimButton());
    // This must follow the assignments above, or the previous level's reward would be paid.
    Pay();

    // Levels count from 0, so the new one is also the number of the one just finished.
    const int level = GameManager::instance->playerCurrentLevel;
    levelNoText->SetText(std::to_string(level));
    if (CanShowAppReview(level) && InAppReview::instance) InAppReview::instance->ShowReview();
    SetLevelNoHUD();
    SoundManager::Play(&SoundClips::levelComplete);
}

void LevelComplete::SetLevelNoHUD() const {
    // The HUD names the level being played, counted from 1: after the first level
    // playerCurrentLevel is 1 and this shows 2, while the panel shows 1.
    levelNoTextHud->SetText(std::to_string(GameManager::instance->playerCurrentLevel + 1));
}

Routine LevelComplete::ShowClaimButton() const {
    constexpr Seconds kBeforeClaimButton{1.5f};
    co_await kBeforeClaimButton;
    claimButton->SetActive(true);
}

void LevelComplete::ClaimReward() const {
    notEnoughDiamondsObject->SetActive(false);
    Hide();
}

void LevelComplete::WatchAd() const {
    AdsHandler::Request(RewardCode::LevelComplete);
}

// The second payment, for the ad; ClaimReward then adds nothing and just closes the panel.
void LevelComplete::GiveRewradFromAd() const {
    Pay();
    ClaimReward();
}

void LevelComplete::UseDiamonds() const {
    // With 3 diamonds and a price of 4 only the notice appears, and the panel stays open for the
    // other choices.
    if (SQLiteDatabaseManager::Diamond() < diamondsRequiredForDoubleReward)
        return notEnoughDiamondsObject->SetActive(true);
    // Price and payout go into one Atomically call, so they are handled as one change to the
    // balance.
    SQLiteDatabaseManager::Atomically([this] {
        SQLiteDatabaseManager::DeductDiamond(diamondsRequiredForDoubleReward);
        Pay();
    });
    Hide();
}

void LevelComplete::Pay() const {
    SQLiteDatabaseManager::AddDiamond(diamondReward);
    SQLiteDatabaseManager::AddMoney(cashReward);
}

}  // namespace brumvale
