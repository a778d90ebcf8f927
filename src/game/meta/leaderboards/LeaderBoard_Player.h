#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Image;
class Text;

/// One row of a leaderboard.
class LeaderBoard_Player : public Component {
public:
    void SetThePlayer(std::string name, int rank, int Scoree);
    /// Shows minutes, seconds and milliseconds.
    void SetThePlayer(std::string name, int rank, float Timee);

    int Score = 0;
    float Time = 0;
    int Rank = 0;
    std::string PlayerName;

    Wired<Text> _PlayerName;
    Wired<Text> _PlayerRank;
    Wired<Text> _PlayerScore;
    /// Shown on the player's row only.
    Wired<Image> background;

private:
    void Label(std::string name, int rank, std::string_view value);
};

}  // namespace brumvale
