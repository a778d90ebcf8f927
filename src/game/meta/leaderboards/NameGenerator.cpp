/*
 * Builds a random name by drawing a first word from a fixed list and letting the type decide what
 * is added to it.
 */
#include "game/meta/leaderboards/NameGenerator.h"

#include <array>
#include <fmt/core.h>

#include "engine/core/Random.h"

namespace brumvale {
namespace {

constexpr std::array kGivenNames{"Alba",  "Basil", "Cleo", "Dario", "Edda", "Femi", "Gus",  "Hana",
                                 "Ivo",   "Juno",  "Kofi", "Lena",  "Milo", "Nia",  "Otto", "Pia",
                                 "Quinn", "Rosa",  "Sami", "Tove",  "Uma",  "Vito", "Wren", "Yuki"};
constexpr std::array kFlavours{"Sugar", "Maple", "Cocoa",  "Jelly", "Crispy",
                               "Honey", "Minty", "Toffee", "Berry", "Cheesy"};
constexpr std::array kCreatures{"Fox", "Panda", "Otter", "Whale", "Robin", "Tiger", "Moose", "Koala", "Gecko", "Bee"};
constexpr int kLowestNumber = 10;
constexpr int kHighestNumber = 99;

}  // namespace

std::string RandomName(NameType type) {
    // Drawn before the switch because each type uses it. Only Nickname takes a flavour, to which a
    // creature is joined without a space, as in HoneyOtter.
    std::string first = type == NameType::Nickname ? Random::Pick(kFlavours) : Random::Pick(kGivenNames);
    switch (type) {
        case NameType::Given:
            break;
        case NameType::WithInitial:
            return fmt::format("{} {:c}.", first, Random::Range('A', 'Z'));
        case NameType::WithNumber:
            // The bounds keep the number at two digits, as in Milo42.
            return first + std::to_string(Random::Range(kLowestNumber, kHighestNumber));
        case NameType::Chef:
            return "Chef " + first;
        case NameType::Nickname:
            return first + Random::Pick(kCreatures);
    }
    // Reached by Given, and by a value outside the enum, which therefore also yields a plain given
    // name.
    return first;
}

}  // namespace brumvale
