/*
 * Pays a prize into the player's balances and then shows a cash or diamond effect that switches
 * itself off after a while.
 */
#include "game/meta/prizes/PrizePanel.h"

#include "engine/scene/Object.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/meta/powerups/PowerupsController.h"
#include "game/services/FirebaseManager.h"

namespace brumvale {

void PrizePanel::Pay(const Prize& prize) {
    // A skateboard prize ends here: money or diamonds set beside it are not paid, and no effect
    // plays.
    if (prize.skateboard) return GameManager::instance->powerupsController->EnableSkateboardByAD();

    SQLiteDatabaseManager::Atomically([&] {
        if (prize.money > 0) SQLiteDatabaseManager::AddMoney(prize.money);
        if (prize.diamonds > 0) SQLiteDatabaseManager::AddDiamond(prize.diamonds);
    });
    PlayEffect(prize.IsCash());
}

void PrizePanel::PlayEffect(bool isCash) {
    // Also cancels the timer of an earlier effect, which would otherwise cut this one short.
    StopEffect();
    (isCash ? cashEffect : DiamondEffect)->SetActive(true);
    Invoke(&PrizePanel::StopEffect, kEffectSeconds);
}

void PrizePanel::StopEffect() {
    CancelInvoke(&PrizePanel::StopEffect);
    SetActive({cashEffect, DiamondEffect}, false);
}

void PrizePanel::LogEvent(std::string_view name) {
    if (FirebaseManager::Main) FirebaseManager::Main->LogEvent(name);
}

}  // namespace brumvale
