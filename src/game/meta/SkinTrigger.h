#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"
#include "engine/timing/RunningRoutine.h"

namespace brumvale {

class Animator;
class AudioSource;
class Button;
class LayoutGroup;
class PlayerController;

/// The skin room's volume: walking in puts the player on the stand and opens the choice of skins.
class SkinTrigger : public Component {
public:
    /// Works before the room is built, too.
    void WearSavedSkin();
    /// Opens the room.
    void MovePlayerToPos();
    void SetPlayerSkin(int index);
    void CloseSkinChange();
    bool IsOpened() const { return isOpened; }
    /// Adds a part of the HUD that is made after the room, such as a rider's order, to those hidden while it is open.
    void HideWhileOpen(Object& part);

    // One of each per skin.
    Handles<Object> playerSkins;
    Handles<Button> buttons;
    Handles<Object> selected;
    Vec3 scaleOnSelected{1};
    Wired<LayoutGroup> layoutGroup;
    Wired<Object> Skin_panel;
    Handles<Object> cameras;
    /// Hidden while the room is open.
    Handles<Object> UiObject;
    /// The mark on the floor, which goes with the first visit.
    Wired<Object> walkRegion;

    Wired<PlayerController> playerController;
    Wired<Animator> animator;
    Wired<AudioSource> audioSource;
    /// The stand, and the way the player faces on it.
    Wired<Object> playerTransform;
    Quat targetRot = kNoRotation;
    float lerpSpeed = 3;

private:
    void Start() override;
    void OnTriggerEnter(Object& other) override;
    void Arm() { isArmed = true; }
    Routine StepOntoStand();
    void SetCamOn();
    void Wear(int index);
    void ShowHud(bool shown);

    RoutineHandle pull;
    int skinIndex = 0;
    bool isArmed = false;
    bool isOpened = false;
};

}  // namespace brumvale
