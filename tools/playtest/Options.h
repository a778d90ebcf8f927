#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace brumvale {

/// What a play-through is asked to do.
struct PlaytestOptions {
    enum class Goal { None, Tutorial, Level, Complete };

    std::filesystem::path data;
    std::uint64_t seed = 1;
    int fps = 60;
    Goal goal = Goal::None;
    /// The level to reach, as the HUD shows it.
    int level = 0;
    /// Of game time. Without it, a goal is given up after three hours.
    std::optional<double> minutes;
    bool ads = false;
    bool render = false;
    std::filesystem::path shots;
    /// Of game time between pictures taken besides the milestones', for judging motion; 0 takes none.
    double every = 0;
    /// Of the pictures, as a window would be.
    int width = 540;
    int height = 960;

    /// Throws `std::invalid_argument`.
    static PlaytestOptions Parse(std::span<const std::string_view> arguments);
};

}  // namespace brumvale
