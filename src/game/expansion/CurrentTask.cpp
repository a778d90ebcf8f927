/*
 * Links a purchase to what it shows and hides, by way of two static events that all tasks share.
 * Each task hears the announcements of the others too, so each handler first compares the index
 * with that of its own record, which must be set by then.
 */
#include "game/expansion/CurrentTask.h"

namespace brumvale {

void CurrentTask::Awake() {
    Unlockable::unlockSurface.Subscribe(*this, &CurrentTask::UnlockSurfaceArea);
    Unlockable::OnCounterUpgrade.Subscribe(*this, &CurrentTask::HandleUpgrade);
}

void CurrentTask::OnDisable() {
    Unlockable::unlockSurface.Unsubscribe(*this);
    Unlockable::OnCounterUpgrade.Unsubscribe(*this);
}

void CurrentTask::Purchase() {
    // Raises the event once for each surface, so the handler below runs once per surface;
    // repeating it sets the same states again.
    for (const auto& surface : SurfaceToUnlock) Unlockable::Activate(*surface, _unlockable->index);
}

void CurrentTask::Upgrade(int index) {
    if (index != _unlockable->index) return;
    Unlockable::UpgradeCounterItem(index);
    _unlockable->isPurchased = true;
    HidePreviousUnlockedArea();
}

void CurrentTask::UnlockSurfaceArea(Object& _unlockSurface, int index) {
    if (index != _unlockable->index) return;
    _unlockSurface.SetActive(true);
    _unlockable->isPurchased = true;
    HidePreviousUnlockedArea();
    ShowNextUnlockedArea();
}

void CurrentTask::HandleUpgrade(int upgradedIndex) {
    if (upgradedIndex != _unlockable->index) return;
    ShowNextUnlockedArea();
    HidePreviousUnlockedArea();
}

}  // namespace brumvale
