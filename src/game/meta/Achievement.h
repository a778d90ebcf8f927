#pragma once

#include "engine/scene/Component.h"

namespace brumvale {

/// The daily race.
class Achievement : public Component {
public:
    void AddPlayerScore() {}
};

}  // namespace brumvale
