#pragma once

#include <memory>

#include "game/expansion/Unlockable.h"

namespace brumvale {

/// One link of the shop's chain: what buying a thing shows and hides. Once its object has been deactivated it no longer
/// listens.
class CurrentTask : public Component {
public:
    /// Announces that the thing is bought.
    void Purchase();
    /// Announces that the thing got a model.
    void Upgrade(int index);

    void ShowNextUnlockedArea() const { SetActive(_NextUnlockedArea, true); }
    void HidePreviousUnlockedArea() const { SetActive(_PreviousUnlockedArea, false); }

    std::shared_ptr<Unlockable> _unlockable;
    Handles<Object> SurfaceToUnlock;
    Handles<Object> _NextUnlockedArea;
    Handles<Object> _PreviousUnlockedArea;
    /// Raised when the area is paid for, and not when it is restored.
    Event<> myEvent;
    /// What is still to pay for the task's area; 0 for a station.
    int remaningPrice = 0;

    /// Whether this is a station's task, which costs nothing.
    bool IsStation() const { return !_unlockable || _unlockable->price == 0; }

private:
    void Awake() override;
    void OnDisable() override;

    void UnlockSurfaceArea(Object& _unlockSurface, int index);
    void HandleUpgrade(int upgradedIndex);
};

}  // namespace brumvale
