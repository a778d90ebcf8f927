#pragma once

#include <string>

#include "engine/scene/Wired.h"
#include "game/expansion/CurrentTask.h"

namespace brumvale {

class UpgradeButtons;
class WorldToScreenCanvas;

/// Lets the player choose one of three models for a piece of equipment. Every model is free but the special one, and
/// the first choice buys the station.
class UpgradeStation : public Component {
public:
    static constexpr int kDefaultModel = -1;
    static constexpr int kSpecialModel = 2;
    static constexpr int kModelCount = 3;

    int CurrentModel() const { return currentIndex; }
    bool IsBought() const { return _upgradeTask->_unlockable->isPurchased; }
    void LoadIsPurchased() const;

    /// Shows a model, puts it to work and stores it.
    void Choose(int model);
    /// The special model for diamonds, or the shop's diamond tab when they are short.
    void UpgradeCounterUsingDiamonds(int upgradeIndex);
    void UnlockSpecialItem(int upgradeIndex) { TakeSpecial(upgradeIndex, diamondsRequiredForUpgrade); }
    void UnlockSpecialItemByAd(int upgradeIndex) { TakeSpecial(upgradeIndex, 0); }

    virtual void ShowUpgradePanel() = 0;
    /// Makes the panel's buttons show this station.
    void SetPanels();
    /// Announces a station that was bought in an earlier run.
    virtual void SetUpgradeTask() { AnnouncePurchase(); }

    /// Absent on level-2 equipment.
    Handle<Object> defaultModel;
    Handles<Object> models;
    /// For the looks that go with a model, such as a table's chairs.
    Event<int> modelShown;

    Wired<CurrentTask> _upgradeTask;
    /// The whole key of the stored model.
    std::string PlayerPrefKey;
    int diamondsRequiredForUpgrade = 3;
    Wired<UpgradeButtons> buttons;
    Wired<WorldToScreenCanvas> worldToScreenCanvas;

protected:
    /// What a model does. It is also told of the default one.
    virtual void Apply(int model) = 0;
    /// The first choice has been made; its rewards follow a few frames later.
    virtual void OnFirstPick() {}
    virtual void OnRewarded();
    virtual void OnSpecialTaken() {}
    /// Moves the chain of tasks on.
    virtual void AnnouncePurchase() = 0;

    int Index() const { return _upgradeTask->_unlockable->index; }
    int StoredModel() const;

private:
    void ShowModel(int model);
    Routine SetValues();
    void TakeSpecial(int model, int price);
    void RefreshButtons() const;

    int currentIndex = kDefaultModel;
    bool rewardStarted = false;
};

}  // namespace brumvale
