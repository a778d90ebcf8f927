#pragma once

#include "engine/scene/Wired.h"
#include "game/expansion/stations/UpgradeStation.h"

namespace brumvale {

/// The station of a dining table, whose models differ in their looks alone.
class TableStation : public UpgradeStation {
public:
    void ActivateTable(int tableIndex) { Choose(tableIndex); }

    /// The object of the table's dining component.
    Wired<Object> TableManager;

private:
    void Start() override { StartRoutine(InitTable()); }

    Routine InitTable() {
        constexpr Seconds kRestoreDelay{1};
        LoadIsPurchased();
        co_await kRestoreDelay;
        // Read only now, so that a choice made during the wait stands.
        ActivateTable(StoredModel());
    }

    void Apply(int /*model*/) override { TableManager->SetActive(true); }

    void AnnouncePurchase() override {
        _upgradeTask->Purchase();
        _upgradeTask->Upgrade(Index());
    }
};

}  // namespace brumvale
