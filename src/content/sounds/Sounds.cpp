/*
 * Gathers the address of every clip, with an entry for each variant, in a list kept by hand.
 */
#include "content/sounds/Sounds.h"

namespace brumvale::sounds {

// A new sound has to be added here too, or whoever walks the list will miss it. The pointers come
// from references, so none is null, and the caller must not delete them.
std::vector<const AudioClip*> All() {
    return {&CashCollect(),
            &DonutSell(),
            &CounterUpgrade(),
            &StarSpwan(),
            &StarCollect(),
            &LevelComplete(),
            &AreaBuilt(),
            &PizzaSectionUnlock(),
            &PopUp(),
            &ButtonClick(0),
            &ButtonClick(1),
            &ButtonClick(2),
            &WheelTick(),
            &ViewSkin(),
            &BuySkin(),
            &PhoneRing(),
            &SlapSound(),
            &WakeUp(),
            &AngryCrowd(),
            &MainGateAnimation(),
            &TableChairMovement(),
            &TrashCollect(),
            &TrashThrow(),
            &DonutMachinePress(),
            &DonutMachineFry(),
            &PizzaOven(),
            &CarHorn(0),
            &CarHorn(1),
            &CarHorn(2),
            &ShopAmbience(),
            &Music()};
}

}  // namespace brumvale::sounds
