/*
 * Carries a choice of model from the button to the scene, the stored preference and the save file.
 * Choose is the path that restores, free picks and the special all take: it shows the model,
 * stores it, starts the one-time purchase reward if that is still due, and then applies the model.
 * The reward runs as a routine some frames later. The buttons may be shared, so a station redraws
 * them only while they are shown for it.
 */
#include "game/expansion/stations/UpgradeStation.h"

#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConstants.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/core/SoundManager.h"
#include "game/expansion/stations/UpgradeButtons.h"
#include "game/expansion/stations/WorldToScreenCanvas.h"
#include "game/meta/ShopManager.h"
#include "game/meta/UIManager.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

constexpr Frames kRewardDelay{6};
constexpr float kSpringFrom = 0.6f;
constexpr float kSpringSeconds = 0.8f;

}  // namespace

void UpgradeStation::LoadIsPurchased() const {
    // IsBought reads this copy in the record, so it has to be loaded before anyone relies on it.
    _upgradeTask->_unlockable->isPurchased = SQLiteDatabaseManager::LoadIsPurchased(Index());
}

int UpgradeStation::StoredModel() const {
    const int stored = GameConstants::LoadInt(PlayerPrefKey, kDefaultModel);
    // Anything outside 0 to 2 counts as no choice: a stored 3 gives -1, which keeps it from
    // reaching models.at().
    return stored >= 0 && stored < kModelCount ? stored : kDefaultModel;
}

void UpgradeStation::Choose(int model) {
    ShowModel(model);
    GameConstants::SaveInt(PlayerPrefKey, model);

    // The save file decides, so a model that was stored just before the game was killed is rewarded at its restore.
    if (model != kDefaultModel && !rewardStarted && !SQLiteDatabaseManager::LoadIsPurchased(Index())) {
        // The save file is marked only after kRewardDelay, so this flag keeps a second choice
        // within those six frames from paying the reward twice.
        rewardStarted = true;
        OnFirstPick();
        StartRoutine(SetValues());
    }
    Apply(model);
    // Event names count from one: model 0 is tracked with the suffix 1, the special model 2 with
    // 3.
    if (model != kDefaultModel) AdsHandler::Track(worldToScreenCanvas->eventName + std::to_string(model + 1));
    RefreshButtons();
}

void UpgradeStation::ShowModel(int model) {
    // The spring plays only on a real change, so choosing the current model again doesn't replay
    // it.
    if (model != kDefaultModel && model != currentIndex) {
        Object& chosen = *models.at(model);
        // Stops a spring still running from an earlier choice, which would fight the new one over
        // the scale.
        Tween::KillAll(chosen);
        chosen.SetLocalScale(kSpringFrom);
        Tween::Scale(chosen, 1.0f, kSpringSeconds).Eased(Ease::OutElastic);
    }
    currentIndex = model;
    if (defaultModel) defaultModel->SetActive(model == kDefaultModel);
    // The default model, -1, matches no index and so hides all of them.
    for (int i = 0; i < Count(models); ++i) models[i]->SetActive(i == model);
    modelShown.Raise(model);
}

Routine UpgradeStation::SetValues() {
    co_await kRewardDelay;
    // Reward and purchase mark are saved together: a kill can't leave the diamonds paid with the
    // mark missing, which would pay them again at the next restore.
    SQLiteDatabaseManager::Atomically([&record = *_upgradeTask->_unlockable] {
        if (record.diamonds > 0) SQLiteDatabaseManager::AddDiamond(record.diamonds);
        if (record.stars_added > 0) SQLiteDatabaseManager::AddStars(record.stars_added);
        SQLiteDatabaseManager::SaveIsPurchased(record.index, true);
    });
    worldToScreenCanvas->arrow->SetActive(false);
    OnRewarded();
    AnnouncePurchase();
}

void UpgradeStation::OnRewarded() {
    SoundManager::Play(&SoundClips::counterUpgrade);
}

void UpgradeStation::UpgradeCounterUsingDiamonds(int upgradeIndex) {
    // An exact balance is enough: at a price of 3, 3 diamonds go on to the unlock and 2 open the
    // gems panel.
    if (SQLiteDatabaseManager::Diamond() < diamondsRequiredForUpgrade) {
        UIManager::instance->shopManager->OpenGemsPanel();
    } else {
        UnlockSpecialItem(upgradeIndex);
    }
}

// The special is paid for before it is shown, so that neither a short balance nor a kill in between gives it away.
void UpgradeStation::TakeSpecial(int model, int price) {
    // Once taken, the special is not charged again; a later pick goes straight to Choose.
    const bool takenBefore = SQLiteDatabaseManager::LoadExtraStar(Index());
    if (!takenBefore) {
        bool paid = false;
        SQLiteDatabaseManager::Atomically([&] {
            // The ad route passes a price of 0 and skips the deduction. Otherwise the mark is
            // saved only if the deduction succeeds.
            paid = price <= 0 || SQLiteDatabaseManager::DeductDiamond(price);
            if (paid) SQLiteDatabaseManager::SaveExtraStar(Index(), true);
        });
        if (!paid) return;
    }
    Choose(model);
    if (!takenBefore) RefreshButtons();
    OnSpecialTaken();
}

void UpgradeStation::SetPanels() {
    buttons->shownFor = this;
    RefreshButtons();
}

void UpgradeStation::RefreshButtons() const {
    // Without this test, a station restoring its model could redraw buttons that are showing
    // another one.
    if (buttons->shownFor == this) buttons->Show(currentIndex, SQLiteDatabaseManager::LoadExtraStar(Index()));
}

}  // namespace brumvale
