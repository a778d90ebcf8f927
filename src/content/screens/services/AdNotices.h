#pragma once

#include <string>

#include "engine/scene/Prefab.h"

namespace brumvale {

class AdManager;

/// A dark pill with an icon and one line of text, above the middle of the screen. It takes no input.
Prefab NoticeLook(std::string emoji);

/// Adds what tells the player why an ad does not play, and binds it to the ad layer.
void BuildAdNotices(AdManager& layer);

}  // namespace brumvale
