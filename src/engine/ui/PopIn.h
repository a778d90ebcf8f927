#pragma once

#include "engine/ui/Canvas.h"

namespace brumvale {

/// Springs and fades its element in, in real time, whenever it appears: by activation or by its canvas being enabled.
class PopIn : public Component {
public:
    /// A `startScale` of 1 only fades, and leaves the scale to others.
    explicit PopIn(float startScale = 0.7f) : startScale_(startScale) {}

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show(float progress);

    Handle<Canvas> canvas_;
    float startScale_;
    float progress_ = 0;
};

}  // namespace brumvale
