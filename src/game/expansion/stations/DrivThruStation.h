#pragma once

#include "engine/scene/Wired.h"
#include "game/expansion/stations/UpgradeStation.h"

namespace brumvale {

/// What the drive-thru's two stations have in common. `DrivThruUpgradeManager` restores them.
class DrivThruStation : public UpgradeStation {
public:
    using UpgradeStation::StoredModel;

    void ShowUpgradePanel() override;
    void SetUpgradeTask() override;

    /// `Choose`, for an index that may lie beyond the last model.
    void Upgrade(int model);

    /// Logged for an index beyond the last model.
    std::string_view noFurtherUpgrades;
    /// Its panel of the HUD.
    Wired<Object> panel;

protected:
    void OnFirstPick() override;

private:
    void OnRewarded() override {}
    void OnSpecialTaken() override;
    void AnnouncePurchase() override { _upgradeTask->Purchase(); }
};

}  // namespace brumvale
