/*
 * Hangs the sound manager on a child of the given root, hands it its clips and connects it to the
 * interface, so that a click on a button reaches it without the button knowing of it.
 */
#include "content/shop/SoundPlayer.h"

#include "content/sounds/Sounds.h"
#include "engine/ui/Ui.h"
#include "game/core/SoundManager.h"

namespace brumvale {

SoundManager& BuildSoundPlayer(Object& root) {
    using namespace sounds;
    auto& player = root.AddChild("Sound").Add<SoundManager>();
    // The table keeps addresses, so what each accessor refers to must outlive the player.
    // Designated initialisers must follow the order in which the fields are declared.
    player.clips = {.music = &Music(),
                    .cashCollect = &CashCollect(),
                    .popUp = &PopUp(),
                    .counterUpgrade = &CounterUpgrade(),
                    .starSpwan = &StarSpwan(),
                    .starCollect = &StarCollect(),
                    .levelComplete = &sounds::LevelComplete(),
                    .donutSell = &DonutSell(),
                    .phoneRing = &PhoneRing(),
                    .slapSound = &SlapSound(),
                    .mainGateAnimation = &MainGateAnimation(),
                    .pizzaSectionUnlock = &PizzaSectionUnlock(),
                    .tableChairMovement = &TableChairMovement(),
                    .wakeUp = &WakeUp(),
                    .trashCollect = &TrashCollect(),
                    .trashThrow = &TrashThrow(),
                    .angryCrowd = &AngryCrowd(),
                    .viewSkin = &ViewSkin(),
                    .buySkin = &BuySkin(),
                    .buttonClick = {&ButtonClick(0), &ButtonClick(1), &ButtonClick(2)}};
    // This subscribes to the interface that is current now, so one must exist before this call.
    Ui::Current().buttonClicked.Subscribe(player, &SoundManager::ButtonClick);
    return player;
}

}  // namespace brumvale
