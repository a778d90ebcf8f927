#pragma once

#include "game/floor/PlayerController.h"
#include "game/meta/UIManager.h"
#include "game/meta/effects/PopObjects.h"

namespace brumvale {

/// The spot before a desk, which keeps the desk's panel up while the player stands on it. The furniture pops up with
/// it.
class DeskTrigger : public PopObjects {
protected:
    explicit DeskTrigger(Wired<Object> UIManager::*deskPanel) : panel(deskPanel) {}

private:
    void OnTriggerEnter(Object& other) override { ShowPanel(other, true); }
    void OnTriggerExit(Object& other) override { ShowPanel(other, false); }

    void ShowPanel(const Object& visitor, bool shown) const {
        if (PlayerController::OfPlayer(visitor)) (*UIManager::instance.*panel)->SetActive(shown);
    }

    Wired<Object> UIManager::*panel;
};

}  // namespace brumvale
