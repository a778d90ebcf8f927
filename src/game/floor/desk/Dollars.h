#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace brumvale {

class Text;

/// How the back office tells its things apart.
namespace Tags {
inline constexpr std::string_view PaperTable = "table";
inline constexpr std::string_view WorkDesk = "pp";
inline constexpr std::string_view Dollar = "dollar";
}  // namespace Tags

/// The back office's own balance, which has nothing to do with the shop's money.
namespace Dollars {

int Balance();
/// Stores the balance and shows it.
void SetBalance(int amount, Text& counter);
/// Turns `other` into money if it is a dollar prop that nobody has taken yet.
void Collect(Object& other, Text& counter);

/// "$1,250".
std::string Format(int amount);

}  // namespace Dollars

}  // namespace brumvale
