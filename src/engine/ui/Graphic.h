#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace brumvale {

/// Base of what a canvas draws: parents first, then children in order. A disabled graphic is hidden.
class Graphic : public Component {
public:
    Color color;
};

}  // namespace brumvale
