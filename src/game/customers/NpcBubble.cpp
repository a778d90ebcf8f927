/*
 * Switches the eight listed parts by comparing pointers with the two wanted; the canvas itself
 * follows `first` alone.
 */
#include "game/customers/NpcBubble.h"

#include "engine/ui/Canvas.h"

namespace brumvale {

void NpcBubble::ShowOnly(const Object* first, const Object* second) const {
    scoreCanvas->SetEnabled(first != nullptr);
    for (Object* part : {ScoreCard, ScoreCardPizza, Cellphone, Sleep, noSeat, angry, wakeUp, radial}) {
        part->SetActive(part == first || part == second);
    }
}

}  // namespace brumvale
