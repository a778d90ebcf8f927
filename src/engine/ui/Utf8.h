#pragma once

#include <string>
#include <string_view>

namespace brumvale {

/// The code points of `text`. A malformed sequence becomes a question mark.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace brumvale
