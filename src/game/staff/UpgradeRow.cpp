/*
 * Moves one upgrade through its levels, keeping the count in the preferences and putting each
 * level in force through the row's effect. A purchase is a grant followed by a charge, while an ad
 * request only asks for the reward and leaves the level alone. The length of the cost list is the
 * highest level, so the costs must be filled in before the row is restored.
 */
#include "game/staff/UpgradeRow.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/meta/ShopManager.h"
#include "game/meta/UIManager.h"
#include "game/services/AdsHandler.h"

namespace brumvale {

void UpgradeRow::Buy() {
    if (IsAtMax()) return;
    const int cost = NextCost();
    if (SQLiteDatabaseManager::Money() < cost) return UIManager::instance->shopManager->OpenCashPanel();

    AdsHandler::Track(names.buyEvent);
    // Level and balance are in different files. In this order, a game killed between the two loses nothing paid for.
    Grant();
    SQLiteDatabaseManager::DeductMoney(cost);
}

void UpgradeRow::RequestAd() const {
    if (IsAtMax()) return;
    AdsHandler::Track(names.adEvent);
    AdsHandler::Request(names.reward);
}

void UpgradeRow::Grant() {
    if (IsAtMax()) return;
    // The effect gets the old count, which is the new level's place in the tables: going from
    // level 2 to 3 applies index 2.
    apply(level++);
    GameConstants::SaveInt(names.key, level);
}

void UpgradeRow::Restore() {
    // A saved 7 in a row with 5 costs comes back as 5, so the replay below stays within indices 0
    // to 4.
    level = std::clamp(GameConstants::LoadInt(names.key, 0), 0, Count(costs));
    if (!Prefs().HasKey(names.key)) Prefs().SetInt(names.key, level);
    for (int index = 0; index < level; ++index) apply(index);
}

void UpgradeRow::Refresh() const {
    costText->SetText(IsAtMax() ? "Max" : NextCost() > 0 ? std::to_string(NextCost()) : "FREE");
    upgradeButton->interactable = !IsAtMax();
    upgradeButtonAD->interactable = !IsAtMax();
    for (int i = 0; i < Count(levelImages); ++i) levelImages[i]->SetActive(i < level);
}

}  // namespace brumvale
