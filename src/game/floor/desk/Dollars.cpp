/*
 * Keeps the balance in the preferences, mirrors it on a counter text, and adds a fixed sum for a
 * collected prop.
 */
#include "game/floor/desk/Dollars.h"

#include <algorithm>
#include <limits>

#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"

namespace brumvale {
namespace {

constexpr std::string_view kBalanceKey = "dollar";
constexpr int kPropValue = 5;
constexpr int kGroupDigits = 3;

}  // namespace

int Dollars::Balance() {
    // Stopping one prop short of the largest int lets Collect add kPropValue without overflow.
    return std::clamp(Prefs().GetInt(kBalanceKey), 0, std::numeric_limits<int>::max() - kPropValue);
}

void Dollars::SetBalance(int amount, Text& counter) {
    Prefs().SetInt(kBalanceKey, amount);
    counter.SetText(Format(amount));
}

void Dollars::Collect(Object& other, Text& counter) {
    if (!other.HasTag(Tags::Dollar) || other.IsDoomed()) return;
    other.Destroy();
    SetBalance(Balance() + kPropValue, counter);
}

std::string Dollars::Format(int amount) {
    std::string digits = std::to_string(amount);
    // Counts from the right: "1234567" gets commas at 4 and then 1, while "100" starts at 0 and
    // gets none.
    for (auto at = std::ssize(digits) - kGroupDigits; at > 0; at -= kGroupDigits) digits.insert(at, 1, ',');
    return '$' + digits;
}

}  // namespace brumvale
