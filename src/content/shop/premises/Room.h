#pragma once

#include <functional>

#include "content/shop/Area.h"
#include "content/shop/premises/Zone.h"

namespace brumvale {

class Animator;

/// A zone that comes with a purchase: its floor spreads over the bare soil, and its walls spring out of the ground.
class Room : public Zone {
public:
    Room(Object& parent, std::string name, const Area& area, const floorplan::Plot& plot);

    /// Calls `listener` once the walls stand, also after a restart.
    void WhenRisen(std::function<void()> listener) const;

private:
    Animator& animator;
};

/// The bare plot that stands in for a room until `area` is built. It is not fenced yet.
Zone AddLot(Object& parent, const Area& area, const floorplan::Plot& plot);
/// Heaps of bricks, planks and the like, each of another kind.
void AddSupplies(const Zone& lot, std::initializer_list<Vec2> places);

}  // namespace brumvale
