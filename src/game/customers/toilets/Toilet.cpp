/*
 * Runs a toilet's cycle: assigned, used, dirty, cleaned and free again. ToiletsManager calls
 * AssignToilet, the arriving diner calls StartUsingToilet, and the player's visit with a roll ends
 * the cycle. The manager's lists of available and dirty toilets are updated along the way, and
 * both the dispatch of diners and the roll dispenser read them.
 */
#include "game/customers/toilets/Toilet.h"

#include <utility>

#include "engine/scene/Object.h"
#include "game/customers/toilets/ToiletsManager.h"
#include "game/floor/MoneyStockPile.h"
#include "game/floor/PlayerController.h"

namespace brumvale {
namespace {

constexpr Seconds kBeforeSitting{0.1f};
constexpr Seconds kBeforeDirt{0.15f};
constexpr float kLidSeconds = 0.25f;
/// A cleaning counts as one sale, and looks like three.
constexpr int kShownUnits = 3;

}  // namespace

Object& Toilet::AssignToilet(NpcControllerForToilets& diner) {
    npcControllerForToilets = diner;
    diner.selectedToilet = this;
    // Taken off the list at once, not on arrival, or the next dispatch could send a second diner
    // here while the first is still walking.
    std::erase(toiletsManager->AvailableToiletsForUse, this);
    return *sitPlace;
}

void Toilet::StartUsingToilet() {
    // The flag stays set after use until Init clears it, so a repeated call starts no second
    // routine.
    if (!std::exchange(isBusy, true)) StartRoutine(Use());
}

Routine Toilet::Use() {
    NpcControllerForToilets& user = *npcControllerForToilets;
    user.SitOn(*sitPlace);
    co_await kBeforeSitting;
    user.mNpcAnimationController->PlayUsingWashroom();
    co_await Seconds{toiletsManager->toiletUseWaitTime};
    user.mNpcAnimationController->StopUsingWashroom();
    user.HeadForExit();
    co_await kBeforeDirt;
    MakeDirty();
}

void Toilet::MakeDirty() {
    if (std::exchange(isDirty, true)) return;
    // The dispenser hands out rolls by the length of this list, so a toilet must be on it only
    // once.
    AddIfAbsent(toiletsManager->DirtyToilets, this);
    ShowState();
}

void Toilet::OnTriggerEnter(Object& other) {
    PlayerController* player = PlayerController::OfPlayer(other);
    // A clean toilet or empty hands end here, before a roll is spent.
    if (!isDirty || !player || player->tissueRollCount() == 0) return;
    player->RemoveTissueRoll()->Destroy();
    MakeClean();
}

void Toilet::MakeClean() {
    Init();
    toiletsManager->moneyStockPile->Credit(1, kShownUnits);
}

void Toilet::Init() {
    isBusy = isDirty = false;
    std::erase(toiletsManager->DirtyToilets, this);
    AddIfAbsent(toiletsManager->AvailableToiletsForUse, this);
    ShowState();
}

void Toilet::ShowState() {
    TissueStick->SetActive(isDirty);
    (isDirty ? cleanParticles : dirtyParticles)->SetActive(false);
    // An unfinished turn is stopped first, so that two tweens do not pull the lid towards
    // different angles. The new state's particles wait for the turn to end.
    KillTween(lidTurn);
    lidTurn = Tween::RotateLocal(*cammodCover, isDirty ? cammodCover_dirtRot : cammodCover_cleanRot, kLidSeconds)
                  .Eased(Ease::Linear)
                  .OnComplete([this] { (isDirty ? dirtyParticles : cleanParticles)->SetActive(true); });
}

}  // namespace brumvale
