#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Wired.h"
#include "game/customers/drivethru/DriveThruManager.h"
#include "game/expansion/stations/DrivThruStation.h"

namespace brumvale {

/// The station of the drive-thru's window: any model comes with an employee who sells.
class WindowStation : public DrivThruStation {
public:
    WindowStation() { noFurtherUpgrades = "No further upgrades available for Drive Thru."; }

    Wired<DriveThruManager> driveThruManager;
    Wired<Object> driveThruEmploy;

private:
    void Apply(int model) override {
        if (model == kDefaultModel) return;
        driveThruManager->HireManager();
        driveThruEmploy->SetActive(true);
    }

    void OnFirstPick() override {
        Log::Error("SetValuesDriveThru");
        DrivThruStation::OnFirstPick();
    }
};

}  // namespace brumvale
