#pragma once

#include "engine/camera/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

/// Throws coins across the whole view.
class ShowCoinsParticles : public Component {
public:
    void ShowParticles() {
        cameraObj->SetPosition(Camera::Current().Position());
        cameraObj->SetRotation(Camera::Current().Rotation());
        cameraObj->SetActive(true);
        particleSystem->Play();
        // Its clip plays at each activation.
        RawImage->SetActive(false);
        RawImage->SetActive(true);
    }

    Wired<ParticleSystem> particleSystem;
    /// Takes the camera's pose, and holds the particles in front of it.
    Wired<Object> cameraObj;
    /// Their glow on the HUD.
    Wired<Object> RawImage;
};

}  // namespace brumvale
