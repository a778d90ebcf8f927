#pragma once

#include "engine/scene/Wired.h"
#include "game/floor/desk/Dollars.h"

namespace brumvale {

/// A volume that collects the dollar props that come into it.
class DollarPickup : public Component {
public:
    Wired<Text> MoneyCounter;

private:
    void OnTriggerEnter(Object& other) override { Dollars::Collect(other, *MoneyCounter); }
};

}  // namespace brumvale
