#pragma once

#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/timing/Routine.h"
#include "playtest/ShopView.h"
#include "playtest/Thumb.h"

namespace brumvale {

/// The bot's legs and fingers: walking, waiting and pressing. Whatever panel gets in the way is dealt with first.
class Moves {
public:
    using Test = std::function<bool()>;

    Moves(const ShopView& shop, bool watchAds) : shop_(shop), watchAds_(watchAds) {}

    /// Walks to `place`, or as near as he gets, and gives up as soon as `done` holds.
    Routine WalkTo(Vec3 place, Test done);

    /// Stands still until `done` holds, for `seconds` at most.
    Routine Wait(float seconds, Test done);

    /// Walks there and waits.
    Routine StandAt(Vec3 place, float seconds, Test done);

    /// Walks into the volume at `place`. Only entering a volume counts, so one that he stands in already is left
    /// first, by `stepOff`, as a player would.
    Routine WalkInto(Vec3 place, Vec3 stepOff, Test done);

    /// Taps the button if it comes within reach shortly.
    Routine Press(std::string name);
    Routine Press(Handle<Button> button);

    /// Closes panels and sits through ads and camera pans until the controls are back.
    Routine Settle();

    bool WatchesAds() const { return watchAds_; }

private:
    static bool HasControls();
    /// A place near `place` where he stands clear of everyone else and of where they are heading.
    static Vec3 RoomNear(const Vec3& place);
    static bool IsCrowded(const Vec3& place);
    Routine PressWhenThere(std::function<Button*()> find);

    const ShopView& shop_;
    bool watchAds_;
    Thumb thumb_;
    RandomSequence sidesteps_{0};
};

/// Where the player is.
Vec3 PlayerPosition();

}  // namespace brumvale
