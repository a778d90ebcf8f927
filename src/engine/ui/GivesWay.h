#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/KeepClear.h"

namespace brumvale {

/// Draws its billboard aside, on the screen, from the figure that the UI keeps clear, and back as soon as he has
/// passed. Going over to his other side, it vanishes and pops in there.
class GivesWay : public Component {
public:
    void Awake() override;
    /// Kept from sight until it has been placed, which may be only in the next frame's late update.
    void OnEnable() override;
    void LateUpdate() override;

private:
    Handle<Canvas> canvas_;
    Sidestep sidestep_;
    float crossingLeft_ = 0;
};

}  // namespace brumvale
