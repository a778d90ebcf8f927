/*
 * Turns the listed objects towards the player's camera each frame, using only the horizontal
 * offset so that they never tilt.
 */
#include "game/meta/effects/LookAtCamera.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Object.h"
#include "game/floor/CameraPanningManager.h"

namespace brumvale {

void LookAtCamera::Start() {
    target = CameraPanningManager::instance->playerCamera->Owner();
}

void LookAtCamera::Update() {
    constexpr float kOverheadSquared = 0.001f;
    for (const auto& object : objectsToLookAt) {
        const Vec3 direction = Flat(target->Position() - object->Position());
        // Straight below the camera there is no heading, so the last rotation stays.
        if (SquaredLength(direction) > kOverheadSquared) object->SetRotation(LookRotation(direction));
    }
}

}  // namespace brumvale
