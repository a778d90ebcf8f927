#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class AdsLoading;

/// The panel that answers an ad request made offline. It starts inactive.
Object& AddNoInternetPanel(Object& parent, AdsLoading& notices);

/// The panel that holds the game until the network is back.
void BuildOfflinePause(Object& root);

}  // namespace brumvale
