#pragma once

#include <vector>

#include "engine/scene/Prefab.h"

namespace brumvale {

/// Draws customer templates at random, never one of the last three; with few templates, as many as there are to spare.
class LookPicker {
public:
    const Prefab& Next(const std::vector<Prefab>& templates);

private:
    std::vector<int> history;
};

}  // namespace brumvale
