#include "game/customers/DonutHandOver.h"

#include "game/floor/PlayerController.h"

namespace brumvale {

void DonutHandOver::OnTriggerStay(Object& other) {
    PlayerController* player = PlayerController::OfPlayer(other);
    if (player && player->donutCount() > 0 && !isProcessing && IsLive()) StartRoutine(Pass(player));
}

// The need shrinks as the count grows, so a pass meets about half of it; the next physics step starts another.
Routine DonutHandOver::Pass(Handle<PlayerController> playerController) {
    constexpr Seconds kBetweenDonuts{0.1f};
    isProcessing = true;
    for (int given = 0; given < DonutsWanted() && playerController->donutCount() > 0; ++given) {
        Give(*playerController->RemoveDonut());
        co_await kBetweenDonuts;
    }
    if (playerController->donutCount() == 0) playerController->StopPlayingPlayerHoldingAnimation();
    isProcessing = false;
}

}  // namespace brumvale
