#pragma once

#include <string_view>

/// How trigger volumes tell their visitors apart.
namespace brumvale::Tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Employee = "Employee";
inline constexpr std::string_view Npc = "NPC";
inline constexpr std::string_view Car = "Car";

}  // namespace brumvale::Tags
