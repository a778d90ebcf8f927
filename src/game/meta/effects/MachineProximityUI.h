#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"

namespace brumvale {

/// Keeps a label of its own shown at a point of a machine.
class MachineProximityUI : public Component {
public:
    Prefab canvasPrefab;
    Wired<Object> canvasSpawnPoint;

private:
    void Start() override {
        instantiatedCanvas = canvasPrefab.Instantiate(canvasSpawnPoint->Position(), kNoRotation, canvasSpawnPoint);
    }
    void Update() override {
        instantiatedCanvas->SetActive(true);
        instantiatedCanvas->SetPosition(canvasSpawnPoint->Position());
    }

    Handle<Object> instantiatedCanvas;
};

}  // namespace brumvale
