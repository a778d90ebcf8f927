/*
 * Runs a panel that many stations share: Open remembers the station and fills in its pictures, and
 * the buttons then act on that station until HideCanvas forgets it. With no station remembered, a
 * choice or an unlock does nothing.
 */
#include "game/expansion/stations/SharedUpgradePanel.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AdsHandler.h"

namespace brumvale {

void SharedUpgradePanel::Open(UpgradeStation& station, const ModelImages& images) {
    current = station;
    // Needs at least as many icons and captions as images, since at() throws past the end.
    for (int i = 0; i < Count(images); ++i) {
        icons.at(i)->sprite = images[i].picture;
        captions.at(i)->SetText(images[i].caption);
    }
    // Claims the buttons for this station before the canvas appears, so that they already show its
    // state.
    station.SetPanels();
    upgradeCanvas->SetActive(true);
}

void SharedUpgradePanel::HideCanvas() {
    upgradeCanvas->SetActive(false);
    current = nullptr;
}

void SharedUpgradePanel::Choose(int model) {
    if (current) current->Choose(model);
}

void SharedUpgradePanel::UpgradeSpecial() {
    if (current) current->UpgradeCounterUsingDiamonds(UpgradeStation::kSpecialModel);
}

void SharedUpgradePanel::UpgradeByWatchingAd() {
    AdsHandler::Request(rewardCode);
}

void SharedUpgradePanel::UpgradeByWatchingByAd() {
    if (current) current->UnlockSpecialItemByAd(UpgradeStation::kSpecialModel);
}

}  // namespace brumvale
