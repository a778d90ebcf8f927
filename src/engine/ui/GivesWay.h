#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/KeepClear.h"

namespace brumvale {

/// Draws its billboard aside, on the screen, from the figure that the UI keeps clear, and back as soon as he has
/// passed. Aside, it stays inside the screen and off the other billboards where it can. Going over to his other side,
/// it vanishes and pops in there. It is never seen cut at the screen's edge or half under the screen's UI. The UI
/// places every billboard at once, when all has moved in the frame.
class GivesWay : public Component {
public:
    void Awake() override;
    /// Kept from sight until it has been placed, which may be only at the end of the next frame.
    void OnEnable() override;

    /// Where its billboard falls on the screen at its own place, in pixels. Empty when nothing of it is shown, when it
    /// rides on the figure, or when it is far enough off the screen that it cannot be in anyone's way.
    Region Measure();
    /// What else is on the screen, in pixels.
    struct Surroundings {
        /// Where the screen's UI covers billboards.
        const std::vector<Region>& covered;
        /// Where the billboards placed before it ended up.
        std::vector<Region> taken;
    };
    /// Draws it at `box` or aside from `keepOut`, on the side least crowded by the screen's edges, by what covers it
    /// and by the billboards taken, and returns where it ends up. Where the screen's edge would cut it, or something
    /// cover it, it waits out of sight, and nothing is returned.
    Region Place(const Region& box, const Region& keepOut, const Surroundings& around);

private:
    Handle<Canvas> canvas_;
    Sidestep sidestep_;
    float crossingLeft_ = 0;
    float steadyLeft_ = 0;
    bool aside_ = false;
    /// The billboard's bounds when last measured, about its place on the screen then: the first frames of a
    /// billboard far off the screen are judged by them, without laying it out.
    Region lastBounds_;
};

}  // namespace brumvale
