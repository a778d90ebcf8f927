#pragma once

#include <array>

#include "game/meta/race/RaceEntry.h"

namespace brumvale {

/// The names and scores of the daily race, and their preferences.
class RaceField {
public:
    static constexpr int kBots = 5;

    void Load();
    void Store() const;
    void StorePlayerScore() const;

    void ResetScores();
    void AssignNewNames();
    /// What the bots gain in one interval.
    void AdvanceBots();
    /// Lifts the two best bots above the player, so that there is always someone to chase.
    void SetTopPlayerValues();

    /// The bots by slot, then the player.
    std::vector<RaceEntry> Entries() const;

    int playerScore = 0;

private:
    void StoreScores() const;
    void StoreNames() const;

    std::array<std::string, kBots> names;
    std::array<int, kBots> scores{};
};

}  // namespace brumvale
