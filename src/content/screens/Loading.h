#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

struct Shop;

/// The loading screen, which wakes the play area and then `mainGate`.
void BuildLoadingScreen(const Shop& shop, Object& mainGate);

}  // namespace brumvale
