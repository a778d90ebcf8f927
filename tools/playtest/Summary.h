#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brumvale {

/// How a play-through went.
struct Summary {
    struct Drawing {
        double frameMsMedian = 0;
        int trianglesMax = 0;
        int drawCallsMax = 0;
    };

    bool reached = false;
    double gameSeconds = 0;
    /// As the HUD shows it.
    int level = 0;
    int money = 0;
    int built = 0;
    int buildable = 0;
    int stalls = 0;
    int exceptions = 0;
    /// The longest wait for the next area or station.
    double longestGapSeconds = 0;
    /// Frames times characters that stood inside furniture or inside another character.
    int overlaps = 0;
    /// The top of the highest bill that landed on a pile, above the floor.
    double tallestPileM = 0;
    std::vector<std::string> milestones;
    /// Riders who came to wait, and those of them who got their whole order.
    int riders = 0;
    int ridersPaid = 0;
    int vaultOffers = 0;
    /// Customers served at each selling point, by its name.
    std::vector<std::pair<std::string, int>> served;
    double updateMsMedian = 0;
    double updateMsP99 = 0;
    double updateMsMax = 0;
    std::optional<Drawing> drawing;

    bool Passed() const { return reached && stalls == 0 && exceptions == 0; }
    std::string ToJson() const;
};

}  // namespace brumvale
