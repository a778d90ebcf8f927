#pragma once

#include "engine/scene/Component.h"

namespace brumvale {

/// The ad break.
class AdBreakManager : public Component {
public:
    void ShowPopup() {}
};

}  // namespace brumvale
