#pragma once

#include "engine/scene/Wired.h"
#include "game/expansion/stations/UpgradeStation.h"

namespace brumvale {

/// The buttons under the three models of an upgrade panel.
class UpgradeButtons : public Component {
public:
    void Show(int model, bool specialTaken) const {
        for (int i = 0; i < UpgradeStation::kModelCount; ++i) {
            const bool free = i != UpgradeStation::kSpecialModel || specialTaken;
            selectButtons.at(i)->SetActive(free && i != model);
            inUseMarks.at(i)->SetActive(free && i == model);
        }
        upgradeCounterUsingDiamondObject->SetActive(!specialTaken);
        upgradeCounterBywatchingAddObject->SetActive(!specialTaken);
    }

    Handles<Object> selectButtons;
    /// Each takes the place of a select button while its model is the chosen one.
    Handles<Object> inUseMarks;
    Wired<Object> upgradeCounterUsingDiamondObject;
    Wired<Object> upgradeCounterBywatchingAddObject;

    /// A panel may serve many stations, and only this one may change it.
    Handle<UpgradeStation> shownFor;
};

}  // namespace brumvale
