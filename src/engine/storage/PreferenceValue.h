#pragma once

#include <string>
#include <variant>

namespace brumvale {

/// What a preference holds.
using PreferenceValue = std::variant<int, float, std::string>;

}  // namespace brumvale
