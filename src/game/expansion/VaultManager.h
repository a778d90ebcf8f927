#pragma once

#include "engine/scene/Component.h"

namespace brumvale {

/// Offers half of the next purchase for an ad, once a level.
class VaultManager : public Component {
public:
    void ShowVault() {}
};

}  // namespace brumvale
