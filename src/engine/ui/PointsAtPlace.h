#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// The tail of a bubble, which slides along the bubble's edge to go on pointing at the place that its billboard speaks
/// for while the billboard is drawn aside from it (`GivesWay`), as far as the edge reaches.
class PointsAtPlace : public Component {
public:
    /// `reach` is how far from the middle of the edge the tail may slide either way, in the canvas's units.
    explicit PointsAtPlace(float reach) : reach_(reach) {}

    void Awake() override;

    /// Follows a billboard drawn this many world units aside.
    void Follow(float sideways);

private:
    float reach_;
};

}  // namespace brumvale
