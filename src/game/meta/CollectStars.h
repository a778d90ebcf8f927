#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Rect;

/// Pops up the stars of a gain and flies them into the HUD. More than four fly as four.
class CollectStars : public Component {
public:
    void SendStars(int Count);

    Handles<Rect> stars3;
    Handles<Rect> stars4;
    Wired<Rect> targetPoint;

private:
    struct Star {
        Handle<Rect> rect;
        Vec2 home;
    };

    void Start() override;

    static std::vector<Star> PutAway(const Handles<Rect>& stars);
    Routine Fly(std::vector<Star> stars, Seconds step) const;

    std::vector<Star> initialPos3;
    std::vector<Star> initialPos4;
};

}  // namespace brumvale
