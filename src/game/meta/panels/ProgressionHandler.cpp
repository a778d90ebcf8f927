/*
 * Dresses the progression panel for one of two stages and opens it. The stage hangs on a single
 * preference that UnlockPizzaShop writes. A panel that is already open keeps its look until
 * ShowProgressionPanel runs again.
 */
#include "game/meta/panels/ProgressionHandler.h"

#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"

namespace brumvale {
namespace {

constexpr std::string_view kPizzaShopKey = "PizzaShopKey";

}  // namespace

void ProgressionHandler::ShowProgressionPanel() {
    const bool unlocked = IsPizzaShopUnlocked();
    const int stage = unlocked ? 1 : 0;
    backGroundImage->sprite = backGroundSprite[stage];
    progressImage->sprite = progressSprite[stage];
    youAreHereLable.front()->SetActive(!unlocked);
    youAreHereLable.back()->SetActive(unlocked);
    pizzaClosedLable->SetActive(!unlocked);
    pizzaCustomers->SetActive(unlocked);
    progressionPanel->SetActive(true);
}

void ProgressionHandler::CloseProgressionPanel() {
    progressionPanel->SetActive(false);
}

void ProgressionHandler::UnlockPizzaShop() {
    Prefs().SetString(kPizzaShopKey, "UnLocked");
}

bool ProgressionHandler::IsPizzaShopUnlocked() {
    // Tests that the key exists, not what it holds, so storing another text would not lock the
    // shop again.
    return Prefs().HasKey(kPizzaShopKey);
}

}  // namespace brumvale
