#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"
#include "engine/timing/Routine.h"
#include "engine/tween/Tween.h"

namespace brumvale {

class NpcControllerForToilets;
class ToiletsManager;

/// One toilet. Every use leaves it dirty, and out of service until the player walks up to it with a roll.
class Toilet : public Component {
public:
    /// Keeps the toilet for `diner`, and tells where to sit.
    Object& AssignToilet(NpcControllerForToilets& diner);
    void StartUsingToilet();
    void MakeDirty();
    void MakeClean();
    bool IsDirty() const { return isDirty; }

    Wired<ToiletsManager> toiletsManager;
    Wired<Object> sitPlace;
    /// The lid, and its local angles.
    Wired<Object> cammodCover;
    Vec3 cammodCover_cleanRot{0};
    Vec3 cammodCover_dirtRot{0};
    /// The sign that asks for a roll.
    Wired<Object> TissueStick;
    Wired<Object> dirtyParticles;
    Wired<Object> cleanParticles;

private:
    void Start() override { Init(); }
    void OnTriggerEnter(Object& other) override;
    void Init();
    Routine Use();
    void ShowState();

    Handle<NpcControllerForToilets> npcControllerForToilets;
    TweenHandle lidTurn;
    /// In use, or dirty.
    bool isBusy = false;
    bool isDirty = false;
};

}  // namespace brumvale
