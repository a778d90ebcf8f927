/*
 * Shows how many boxes a car still wants, and sounds its horn only while that count is above zero.
 */
#include "game/customers/drivethru/carDetails.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"

namespace brumvale {

void carDetails::ShowCanvas() {
    CarCanvas->SetEnabled(TotalBoxRequired > 0);
    // With nothing wanted, the text keeps its old number behind the hidden canvas.
    if (TotalBoxRequired <= 0) return;
    ShowCount();
    if (SoundManager::instance) SoundManager::instance->PlaySoundOnce(horn);
}

void carDetails::HideCanvas() {
    CarCanvas->SetEnabled(false);
}

void carDetails::ShowCount() {
    Boxrequired_text->SetText(std::to_string(TotalBoxRequired));
}

}  // namespace brumvale
