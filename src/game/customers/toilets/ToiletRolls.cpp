/*
 * Hands the player rolls while he stands in the trigger, until those held and in flight match the
 * dirty toilets. HandOutRoll sets the pace and leaves each flight to a FlyToHand of its own.
 */
#include "game/customers/toilets/ToiletRolls.h"

#include <utility>

#include "engine/scene/Object.h"
#include "game/customers/toilets/ToiletsManager.h"
#include "game/floor/ItemFlight.h"
#include "game/floor/PlayerController.h"

namespace brumvale {
namespace {

constexpr Seconds kBetweenRolls{0.15f};
constexpr Seconds kBeforeFlight{0.05f};
constexpr float kFlightSeconds = 0.05f;
constexpr float kFlightHeight = 3;

}  // namespace

bool ToiletRolls::NeedsRoll() const {
    // With 3 dirty toilets, 1 roll held and 1 in flight, 2 < 3 asks for one more. Leaving out
    // those in flight would hand out too many.
    return playerController->tissueRollCount() + rollsInFlight < Count(toiletsManager->DirtyToilets);
}

void ToiletRolls::Update() {
    const bool needed = NeedsRoll();
    tissueRoll->SetActive(needed);
    // The text is switched on at the first need only, and off whenever none is left; the flag is
    // not touched until a roll is needed.
    if (!needed || !std::exchange(isTextShown, true)) PickupTissueText->SetActive(needed);
}

void ToiletRolls::OnTriggerStay(Object& other) {
    const PlayerController* player = PlayerController::OfPlayer(other);
    if (player && !isProcessing && NeedsRoll() && player->HoldsNothingBut(&PlayerController::tissueRoll_inhandList))
        StartRoutine(HandOutRoll());
}

Routine ToiletRolls::HandOutRoll() {
    isProcessing = true;
    playerController->PlayPlayerHoldingAnimation();
    // Not awaited: the pause of 0.15 s runs beside a flight that takes about 0.1 s.
    StartRoutine(FlyToHand(tissuePrefab.Instantiate(tissueSpwanPoint->Position())));
    co_await kBetweenRolls;
    isProcessing = false;
}

Routine ToiletRolls::FlyToHand(Handle<Object> roll) {
    PlayerController& player = *playerController;
    const auto top = [&player] { return kUp * (player.tissueRoll_yOffset * player.tissueRollCount()); };
    ++rollsInFlight;
    co_await kBeforeFlight;
    co_await FlyInArc(roll, player.playerTissuePos->Position() + top(), kFlightHeight, kFlightSeconds);
    // The height is worked out anew on landing, and before the roll is added, or it would count
    // itself and sit one step too high.
    roll->AttachTo(*player.playerTissuePos, top());
    player.AddTissueRolls(*roll);
    --rollsInFlight;
}

}  // namespace brumvale
