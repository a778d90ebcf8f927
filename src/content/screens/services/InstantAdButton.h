#pragma once

#include <string_view>

#include "content/kit/ui/Elements.h"
#include "game/services/ads/RewardedAdButton.h"

namespace brumvale {

/// An instant unit shows every ad it loads, so no other placement may use it.
inline constexpr int kInstantAdUnit = 2;

/// A blue button that fetches an ad when it is pressed. Subscribe the prize to its `_onRewardGranted`.
RewardedAdButton& AddInstantAdButton(Object& parent, const ui::Box& box, std::string_view caption);

}  // namespace brumvale
