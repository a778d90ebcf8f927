#pragma once

#include <string_view>

#include "content/kit/Model.h"

namespace brumvale {

/// Painted capitals for signs, centred on the origin and facing -z. Knows A to Z, space, '-', '2' and '$'.
/// A letter takes about 0.9 `height` of width.
Model Lettering(Color color, std::string_view text, float height);

}  // namespace brumvale
