/*
 * Turns the figures of a play-through into a single line of JSON, with the drawing figures added
 * only when there are some.
 */
#include "playtest/Summary.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace brumvale {

std::string Summary::ToJson() const {
    // Keeps three decimals, so 12.34567 becomes 12.346.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    // The ordered variant writes keys in the order of insertion instead of sorting them.
    nlohmann::ordered_json json{{"reached", reached},
                                {"game_seconds", rounded(gameSeconds)},
                                {"level", level},
                                {"money", money},
                                {"built", built},
                                {"buildable", buildable},
                                {"stalls", stalls},
                                {"exceptions", exceptions},
                                {"longest_gap_seconds", rounded(longestGapSeconds)},
                                {"overlaps", overlaps},
                                {"tallest_pile_m", rounded(tallestPileM)},
                                {"update_ms_median", rounded(updateMsMedian)},
                                {"update_ms_p99", rounded(updateMsP99)},
                                {"update_ms_max", rounded(updateMsMax)},
                                {"riders", riders},
                                {"riders_paid", ridersPaid},
                                {"vault_offers", vaultOffers}};
    // Assigning an object first makes an empty list come out as {} and not null. The reference
    // must not be used after further keys are added to `json`, since an ordered object keeps its
    // members in a vector that may move.
    nlohmann::ordered_json& servedJson = json["served"] = nlohmann::ordered_json::object();
    for (const auto& [point, customers] : served) servedJson[point] = customers;
    if (drawing) {
        json["frame_ms_median"] = rounded(drawing->frameMsMedian);
        json["triangles_max"] = drawing->trianglesMax;
        json["draw_calls_max"] = drawing->drawCallsMax;
    }
    // Without an indent argument dump puts everything on one line. It throws if a string is not
    // valid UTF-8.
    return json.dump();
}

}  // namespace brumvale
