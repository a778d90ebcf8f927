#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class LeaderBoard_Player;
class ScrollView;

/// Where the player stands on a board.
struct GamePlayerData {
    int Rank = 0;
    int Score = 0;
};

/// Shows the player among made-up rivals, drawn anew at every enabling, and then lets the player's value run on.
/// Nothing is stored or sent.
class LeaderBoardManager : public Component {
public:
    void HomeBtnPressed();

    GamePlayerData GameData;
    Wired<Object> PlayerStatsPrefabContainer;
    Wired<ScrollView> scrollRect;

    int StartRank = 200;
    float SwapDurationTime = 0.4f;
    // Ranges to draw from.
    Vec2 DecrRankPrUpdate{1, 10};
    Vec2 ScoreDefrenceInit{1, 15};
    Vec2 ScoreDefrenceOnUpgradePlayer{15, 20};
    Vec2 ScoreDefrenceOnUpgradeDummy{5, 15};
    Vec3 ScaleDuringSwap{1.12f};

protected:
    /// What tells the boards apart.
    struct Rules {
        /// Times, lowest first, in place of whole scores, highest first.
        bool timed;
        /// 1 where values grow and -1 where they shrink.
        float direction;
        /// The player's value starts this far from the level.
        float startOffset;
        /// The player starts second and drops, in place of starting last and climbing.
        bool drops;
        int startScore;
    };

    explicit LeaderBoardManager(const Rules& boardRules) : rules(boardRules) {}

    /// The whole animation, made of the steps below.
    virtual Routine PlayUpdate(float target) = 0;
    Routine CountUp(float target);
    void CentreOnPlayer() const;
    Routine GlideToPlayer() const;

    bool IsInternet = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetTheLeaderBoard(int num);
    void UpgradeTheScore();

    float Draw(Vec2 range) const;
    float ValueOf(const LeaderBoard_Player& row) const;
    void SetValue(LeaderBoard_Player& row, float value) const;
    void SortAndRelabel();
    void Relabel() const;
    /// Moves the player's row past every neighbour that its value has overtaken.
    Routine SwapRows();
    LeaderBoard_Player* OvertakenRow() const;
    Routine SwapWith(Handle<LeaderBoard_Player> other);
    float CentredPosition() const;

    Rules rules;
    /// Top first.
    Handles<LeaderBoard_Player> leaderBoard_Players;
    Handle<LeaderBoard_Player> player;
    /// The rank just above the top row's.
    int currentRank = 1000;
};

}  // namespace brumvale
