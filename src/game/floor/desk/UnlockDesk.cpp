/*
 * Moves dollars from the stored balance to the price of a desk each time the player steps in, and
 * raises unlocked when nothing is left to pay.
 */
#include "game/floor/desk/UnlockDesk.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"
#include "game/floor/desk/Dollars.h"

namespace brumvale {

void UnlockDesk::Start() {
    Dollars::SetBalance(kStartingBalance, *MoneyCounter);
    deskRemainPrice = deskPrice;
    dollarAmount->SetText(Dollars::Format(deskPrice));
}

void UnlockDesk::OnTriggerEnter(Object& other) {
    // With 1000 in hand and 1500 due, 1000 is paid, 500 remains and the bar shows two thirds. A
    // payment of 0 means an empty purse or a desk already paid for, so Unlock cannot run a second
    // time.
    const int payment = std::min(Dollars::Balance(), deskRemainPrice);
    if (!other.HasTag(Tags::Player) || payment == 0) return;

    Dollars::SetBalance(Dollars::Balance() - payment, *MoneyCounter);
    deskRemainPrice -= payment;
    progressBar->fillAmount = 1 - static_cast<float>(deskRemainPrice) / static_cast<float>(deskPrice);
    dollarAmount->SetText(Dollars::Format(deskRemainPrice));
    if (deskRemainPrice == 0) Unlock();
}

void UnlockDesk::Unlock() {
    constexpr float kSwollen = 1.1f, kSwellSeconds = 1, kShrinkDelay = 1.1f;
    Tween::Scale(*unlockProgressObj, kSwollen, kSwellSeconds).Eased(Ease::OutElastic);
    Tween::Scale(*unlockProgressObj, 1.0f, kSwellSeconds).Delay(kShrinkDelay);
    unlockProgressObj->SetActive(false);
    unlocked.Raise();
}

}  // namespace brumvale
