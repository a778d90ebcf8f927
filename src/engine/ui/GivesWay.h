#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/PointsAtPlace.h"

namespace brumvale {

/// Draws its billboard aside, on the screen, from the figure that the UI keeps clear, and back as soon as he has
/// passed, or a little up or down where that is enough. It goes only so far as it still stands over its place, and so
/// over whoever or whatever it speaks for, with its bubbles' tails pointing there; where that is not far enough, it
/// waits out of sight until he has passed, and pops in again on his other side. It never lies on another billboard:
/// it steps off those placed before it within the same reach, or waits. It is never seen cut at the screen's edge or
/// half under the screen's UI. The UI places every billboard at once, when all has moved in the frame.
class GivesWay : public Component {
public:
    void Awake() override;
    /// Kept from sight until it has been placed, which may be only at the end of the next frame.
    void OnEnable() override;
    /// Slides `tail` along with it, so that it goes on pointing at its place.
    void Carry(PointsAtPlace& tail);

    /// Where its billboard falls on the screen at its own place, in pixels. Empty when nothing of it is shown, when it
    /// rides on the figure, or when it is far enough off the screen that it cannot be in anyone's way.
    Region Measure();
    /// Where its billboard falls on the screen while it rides on the figure, in pixels: the others keep off it as they
    /// keep off him. Empty when it does not ride on him or is not shown.
    Region Riding() const;
    /// What else is on the screen, in pixels.
    struct Surroundings {
        /// Where the screen's UI covers billboards.
        const std::vector<Region>& covered;
        /// Where the billboards placed before it ended up.
        std::vector<Region> taken;
    };
    /// Draws it at `box` or aside from `keepOut`, on the side least crowded by the screen's edges, by what covers it
    /// and by the billboards taken, and returns where it ends up. Where it would have to leave its place, where the
    /// screen's edge would cut it, where something would cover it or where it would lie on a billboard taken, it waits
    /// out of sight, and nothing is returned.
    Region Place(const Region& box, const Region& keepOut, const Surroundings& around);

    /// How far over the figure it may rise, as a share of its height, where it has nowhere to go aside: a billboard
    /// that must be read wherever the figure stands rises clear of him, and of what floats over him, rather than wait
    /// out of sight.
    float riseOver = 0;

private:
    /// The pixels up the screen to move `box` by, just out of the way of `keepOut` and no further than stays near its
    /// place; none when it is not in the way, or when no such move leaves it clear.
    static std::optional<float> Nudge(const Region& box, const Region& keepOut, const Sidestep::Crowding& crowding);
    /// The least lift, within `riseOver`, that takes `box` over the figure and over the billboards taken above him, and
    /// leaves it clear; none when there is no such lift.
    std::optional<float> RiseOver(const Region& box, const Region& keepOut, const std::vector<Region>& taken,
                                  const Sidestep::Crowding& crowding) const;
    /// The least step along the screen's x that takes `placed` off the billboards taken and leaves it clear and out of
    /// the way of `keepOut`; none when there is no such step.
    static std::optional<float> StepOff(const Region& placed, const Region& keepOut, const std::vector<Region>& taken,
                                        const Sidestep::Crowding& crowding);

    Handle<Canvas> canvas_;
    /// The tails of its bubbles.
    Handles<PointsAtPlace> tails_;
    Sidestep sidestep_;
    float crossingLeft_ = 0;
    float steadyLeft_ = 0;
    bool aside_ = false;
    /// The billboard's bounds when last measured, about its place on the screen then: the first frames of a
    /// billboard far off the screen are judged by them, without laying it out.
    Region lastBounds_;
};

}  // namespace brumvale
