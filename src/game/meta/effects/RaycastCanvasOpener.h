#pragma once

#include "engine/physics/Raycast.h"
#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"

namespace brumvale {

/// Shows a canvas when the collider of its object is pressed.
class RaycastCanvasOpener : public Component {
public:
    Wired<Object> targetCanvas;
    /// The layers that the press can hit.
    LayerMask ignoreUILayerMask = kAllLayers;

private:
    void Start() override;
    void Update() override;
};

}  // namespace brumvale
