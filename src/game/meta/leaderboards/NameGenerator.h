#pragma once

#include <string>

namespace brumvale {

/// The ways in which the rivals of the leaderboards are named.
enum class NameType { Given = 1, WithInitial, WithNumber, Chef, Nickname };

std::string RandomName(NameType type);

}  // namespace brumvale
