/*
 * Keeps the game's sounds as plain pointers, so that callers can choose one by member pointer
 * through `SoundManager::Play`; a null one is silently skipped.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace brumvale {

/// The game's named sounds.
struct SoundClips {
    using Clip = const AudioClip*;

    Clip music{};
    Clip cashCollect{};
    Clip popUp{};
    Clip counterUpgrade{};
    Clip starSpwan{};
    Clip starCollect{};
    Clip levelComplete{};
    Clip donutSell{};
    Clip phoneRing{};
    Clip slapSound{};
    Clip mainGateAnimation{};
    Clip pizzaSectionUnlock{};
    Clip tableChairMovement{};
    Clip wakeUp{};
    Clip trashCollect{};
    Clip trashThrow{};
    Clip angryCrowd{};
    Clip viewSkin{};
    Clip buySkin{};
    // `SoundManager::ButtonClick` draws one per press, so the list must hold at least one.
    std::vector<Clip> buttonClick;
};

}  // namespace brumvale
