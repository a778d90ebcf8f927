#pragma once

#include "engine/camera/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Object.h"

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

    Handle<ParticleSystem> particleSystem;
    /// Takes the camera's pose, and holds the particles in front of it.
    Handle<Object> cameraObj;
    /// Their glow on the HUD.
    Handle<Object> RawImage;
};

}  // namespace brumvale
