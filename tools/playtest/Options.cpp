/*
 * Turns the command line into a `PlaytestOptions`, starting from the struct's defaults and
 * overwriting them flag by flag. `Parse` walks the arguments once and leaves numbers, goals and
 * sizes to the helpers, which check them as they read. Bad input ends in an exception, so a caller
 * gets complete options or none. What concerns several flags together is checked after the loop,
 * as flags come in any order.
 */
#include "playtest/Options.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace brumvale {
namespace {

// The number has to fill the whole text, so "60x" is refused, as is an empty text. The range test
// is negated so that a NaN, which fails both comparisons, is refused as well.
template <class Number>
Number ParseNumber(std::string_view flag, std::string_view text, Number min, Number max) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end() || !(number >= min && number <= max)) {
        throw std::invalid_argument(std::string(flag) + " cannot be '" + std::string(text) + "'");
    }
    return number;
}

void ParseGoal(std::string_view text, PlaytestOptions& options) {
    using enum PlaytestOptions::Goal;
    constexpr std::string_view kLevel = "level:";
    if (text.starts_with(kLevel)) {
        options.goal = Level;
        options.level = ParseNumber("the level", text.substr(kLevel.size()), 1, 1000);
    } else if (text == "tutorial" || text == "complete") {
        options.goal = text == "tutorial" ? Tutorial : Complete;
    } else {
        throw std::invalid_argument("--until takes tutorial, level:N or complete");
    }
}

void ParseSize(std::string_view text, PlaytestOptions& options) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 4096;
    // "540x960" splits into 540 and 960. Of "540x960x2" the second part is "960x2", which
    // `ParseNumber` refuses.
    const auto by = text.find('x');
    if (by == std::string_view::npos) throw std::invalid_argument("--size takes WIDTHxHEIGHT");
    options.width = ParseNumber("the width", text.substr(0, by), kSmallest, kLargest);
    options.height = ParseNumber("the height", text.substr(by + 1), kSmallest, kLargest);
}

}  // namespace

PlaytestOptions PlaytestOptions::Parse(std::span<const std::string_view> arguments) {
    PlaytestOptions options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view flag = *next++;
        // Moves `next` past the value, so a branch may call it just once. Whatever follows is
        // taken, even if it looks like another flag.
        const auto value = [&] {
            if (next == arguments.end()) throw std::invalid_argument(std::string(flag) + " needs a value");
            return *next++;
        };
        if (flag == "--data") {
            options.data = value();
        } else if (flag == "--seed") {
            options.seed = ParseNumber<std::uint64_t>(flag, value(), 0, UINT64_MAX);
        } else if (flag == "--fps") {
            options.fps = ParseNumber(flag, value(), 5, 1000);
        } else if (flag == "--until") {
            ParseGoal(value(), options);
        } else if (flag == "--minutes") {
            options.minutes = ParseNumber(flag, value(), 0.0, 1e4);
        } else if (flag == "--ads") {
            options.ads = true;
        } else if (flag == "--render") {
            options.render = true;
        } else if (flag == "--shots") {
            options.shots = value();
        } else if (flag == "--every") {
            options.every = ParseNumber(flag, value(), 0.02, 600.0);
        } else if (flag == "--size") {
            ParseSize(value(), options);
        } else {
            throw std::invalid_argument("unknown option " + std::string(flag));
        }
    }
    if (options.data.empty()) throw std::invalid_argument("--data is missing");
    // `--minutes 0` counts as given, since the optional then holds a value.
    if (options.goal == Goal::None && !options.minutes) throw std::invalid_argument("give --until or --minutes");
    return options;
}

}  // namespace brumvale
