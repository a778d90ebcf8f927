#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"
#include "game/services/RewardCode.h"

namespace brumvale {

class Button;
class Text;

/// One upgrade of the HR desk or the office, bought level by level with money or with an ad.
class UpgradeRow {
public:
    /// How the row is known to the preferences, to analytics and to the ads.
    struct Names {
        std::string_view key;
        std::string_view buyEvent;
        std::string_view adEvent;
        RewardCode reward;
    };
    /// Puts a level in force, given its place in the row's tables.
    using Effect = std::function<void(int index)>;

    UpgradeRow(const Names& rowNames, Effect rowEffect) : names(rowNames), apply(std::move(rowEffect)) {}

    /// The levels bought.
    int Level() const { return level; }
    bool IsAtMax() const { return level >= static_cast<int>(costs.size()); }
    int NextCost() const { return costs.at(level); }

    /// Opens the shop if the money is short.
    void Buy();
    void RequestAd() const;
    /// Raises the level without a charge.
    void Grant();
    /// Puts the saved level back in force.
    void Restore();
    void Refresh() const;

    /// One for each level.
    std::vector<int> costs;
    Wired<Text> costText;
    Wired<Button> upgradeButton;
    Wired<Button> upgradeButtonAD;
    Handles<Object> levelImages;

private:
    Names names;
    Effect apply;
    int level = 0;
};

}  // namespace brumvale
