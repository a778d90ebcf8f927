/*
 * Fills a board with invented rivals based on the player's level, then plays an update in which
 * the player's row can pass others. OnEnable draws the starting rank, SetTheLeaderBoard deals out
 * names and values, and after a delay UpgradeTheScore moves the rivals and picks the player's
 * target. CountUp steps the value to a target, pausing for a swap when a neighbour is overtaken.
 * The order of leaderBoard_Players is the order on screen, and the rules set which way values move
 * and whether they are times or scores.
 */
#include "game/meta/leaderboards/LeaderBoardManager.h"

#include <cmath>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/timing/Await.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameManager.h"
#include "game/meta/leaderboards/LeaderBoard_Player.h"
#include "game/meta/leaderboards/NameGenerator.h"

namespace brumvale {
namespace {

constexpr std::string_view kPlayerName = "You";
constexpr int kStartRankSpread = 9;
constexpr int kOfflinePenalty = 30;
constexpr float kBeforeUpdate = 1;

constexpr Seconds kScoreStepWait{0.05f};
constexpr float kTimeStep = 0.007f;
constexpr RealSeconds kTimeStepWait{0.0001f};

Rect& RectOf(const LeaderBoard_Player& row) {
    return *row.Owner().Get<Rect>();
}

}  // namespace

void LeaderBoardManager::HomeBtnPressed() {
    Scene::Reload();
}

void LeaderBoardManager::OnEnable() {
    IsInternet = Outside().network->IsReachable();
    GameData = {.Rank = Random::Range(StartRank, StartRank + kStartRankSpread), .Score = rules.startScore};
    currentRank = GameData.Rank + (IsInternet ? 0 : kOfflinePenalty);
    SetTheLeaderBoard(GameManager::instance->playerCurrentLevel);
}

void LeaderBoardManager::OnDisable() {
    CancelInvoke(&LeaderBoardManager::UpgradeTheScore);
}

void LeaderBoardManager::SetTheLeaderBoard(int num) {
    for (LeaderBoard_Player* row : PlayerStatsPrefabContainer->GetAll<LeaderBoard_Player>()) {
        // The list is kept between openings of the board, so a row must not go in twice.
        if (row->Owner().IsActiveSelf()) AddIfAbsent(leaderBoard_Players, row);
    }

    const int playerPlace = rules.drops ? 1 : Count(leaderBoard_Players) - 1;
    const float start = static_cast<float>(num) + rules.startOffset;
    for (int place = 0; place < Count(leaderBoard_Players); ++place) {
        LeaderBoard_Player& row = *leaderBoard_Players[place];
        const int type = Random::Range(static_cast<int>(NameType::Given), static_cast<int>(NameType::Nickname));
        row.PlayerName = RandomName(static_cast<NameType>(type));
        row.Owner().SetName(row.PlayerName);
        row.background->SetEnabled(false);
        row.Owner().SetLocalScale(1);
        SetValue(row, place == playerPlace ? start : start + Draw(ScoreDefrenceInit));
    }
    SortAndRelabel();

    // Picked by place after the sort, so this can be another row than the one given the plain
    // start value.
    player = leaderBoard_Players.at(playerPlace);
    player->PlayerName = kPlayerName;
    player->Owner().SetName(player->PlayerName);
    player->background->SetEnabled(true);
    // The relabelling wrote the random name, so the row is written again with the new one.
    SetValue(*player, ValueOf(*player));
    Invoke(&LeaderBoardManager::UpgradeTheScore, kBeforeUpdate);
}

void LeaderBoardManager::UpgradeTheScore() {
    // Held at 1 or more: from 5, a draw of 9.7 takes off 9 and the result becomes 1.
    currentRank = std::max(1, currentRank - static_cast<int>(Random::Range(DecrRankPrUpdate.x, DecrRankPrUpdate.y)));
    if (!player) return Log::Warning("You player not found!");

    for (const auto& row : leaderBoard_Players) {
        if (row != player) SetValue(*row, ValueOf(*row) + Draw(ScoreDefrenceOnUpgradeDummy));
    }
    const float target = ValueOf(*player) + Draw(ScoreDefrenceOnUpgradePlayer);
    SortAndRelabel();
    StartRoutine(PlayUpdate(target));
}

Routine LeaderBoardManager::CountUp(float target) {
    player->Owner().SetLocalScale(ScaleDuringSwap);
    // The factor lets one test serve rising and falling values. The last step can go past the
    // target: with a time falling from 1.000 to 0.990, two steps of 0.007 end at 0.986.
    while ((target - ValueOf(*player)) * rules.direction > 0) {
        SetValue(*player, ValueOf(*player) + rules.direction * (rules.timed ? kTimeStep : 1));
        if (OvertakenRow()) {
            co_await SwapRows();
        } else if (rules.timed) {
            co_await kTimeStepWait;
        } else {
            co_await kScoreStepWait;
        }
    }
    SortAndRelabel();
    GameData = {.Rank = player->Rank, .Score = static_cast<int>(ValueOf(*player))};
    player->Owner().SetLocalScale(1);
}

// One step can pass several rows, so it swaps until the neighbour is no longer beaten. A tie does
// not count.
Routine LeaderBoardManager::SwapRows() {
    while (LeaderBoard_Player* other = OvertakenRow()) co_await SwapWith(other);
    if (rules.drops) Log::Warning("Gradual Swap Done");
    Log::Info("Smooth rank-up process complete!");
}

LeaderBoard_Player* LeaderBoardManager::OvertakenRow() const {
    const int place = IndexOf(leaderBoard_Players, player) + (rules.drops ? 1 : -1);
    if (place < 0 || place >= Count(leaderBoard_Players)) return nullptr;
    LeaderBoard_Player& neighbour = *leaderBoard_Players[place];
    return (ValueOf(*player) - ValueOf(neighbour)) * rules.direction > 0 ? &neighbour : nullptr;
}

// The scroll glides alongside for the same time. The list changes only after the move, with the
// indices looked up then rather than kept across frames.
Routine LeaderBoardManager::SwapWith(Handle<LeaderBoard_Player> other) {
    const Vec2 from = RectOf(*player).AnchoredPosition();
    const Vec2 to = RectOf(*other).AnchoredPosition();
    StartRoutine(GlideToPlayer());
    for (float elapsed = 0; elapsed < SwapDurationTime;) {
        elapsed += Time::Delta();
        RectOf(*player).SetAnchoredPosition(Lerp(from, to, elapsed / SwapDurationTime));
        RectOf(*other).SetAnchoredPosition(Lerp(to, from, elapsed / SwapDurationTime));
        co_await NextFrame{};
    }
    std::swap(leaderBoard_Players[IndexOf(leaderBoard_Players, player)],
              leaderBoard_Players[IndexOf(leaderBoard_Players, other)]);
    SortAndRelabel();
}

void LeaderBoardManager::SortAndRelabel() {
    // Times go smallest first and scores highest first: 40 and 55 become -40 and -55, which puts
    // 55 on top. Equal values keep their order.
    std::ranges::stable_sort(leaderBoard_Players, {}, [this](const Handle<LeaderBoard_Player>& row) {
        return rules.timed ? ValueOf(*row) : -ValueOf(*row);
    });
    Relabel();
}

void LeaderBoardManager::Relabel() const {
    for (int place = 0; place < Count(leaderBoard_Players); ++place) {
        LeaderBoard_Player& row = *leaderBoard_Players[place];
        // With currentRank at 12, the top row gets 13 and the third 15.
        row.Rank = place + currentRank + 1;
        row.Owner().SetSiblingIndex(place);
        SetValue(row, ValueOf(row));
    }
}

/// A distance in the direction in which this board's values move.
float LeaderBoardManager::Draw(Vec2 range) const {
    const float drawn = Random::Range(range.x, range.y);
    // Scores move by whole points: a draw of 3.8 counts as 3.
    return rules.direction * (rules.timed ? drawn : std::trunc(drawn));
}

float LeaderBoardManager::ValueOf(const LeaderBoard_Player& row) const {
    return rules.timed ? row.Time : static_cast<float>(row.Score);
}

// Writes the row's present name and rank along with the value, so those must be set first.
void LeaderBoardManager::SetValue(LeaderBoard_Player& row, float value) const {
    if (rules.timed) return row.SetThePlayer(row.PlayerName, row.Rank, value);
    row.SetThePlayer(row.PlayerName, row.Rank, static_cast<int>(value));
}

float LeaderBoardManager::CentredPosition() const {
    const float window = scrollRect->Owner().Get<Rect>()->ActualSize().y;
    const float range = scrollRect->content->ActualSize().y - window;
    // With a window of 400 and content of 1000, a row at -500 gives 1 - 300 / 600 = 0.5. Content
    // that fits the window gives 1, which also avoids a division by zero.
    return range > 0 ? Clamp01(1 - (-window / 2 - RectOf(*player).AnchoredPosition().y) / range) : 1;
}

void LeaderBoardManager::CentreOnPlayer() const {
    scrollRect->SetNormalizedPosition(CentredPosition());
}

Routine LeaderBoardManager::GlideToPlayer() const {
    const float from = scrollRect->NormalizedPosition();
    const float to = CentredPosition();
    for (float elapsed = 0; elapsed < SwapDurationTime;) {
        elapsed += Time::Delta();
        scrollRect->SetNormalizedPosition(Lerp(from, to, elapsed / SwapDurationTime));
        co_await NextFrame{};
    }
}

}  // namespace brumvale
