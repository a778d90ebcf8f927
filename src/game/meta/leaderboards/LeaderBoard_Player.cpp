/*
 * Fills one row of a board. Both overloads of SetThePlayer keep the raw number in a field of its
 * own, then hand the finished text to Label, which stores name and rank and writes the three
 * texts.
 */
#include "game/meta/leaderboards/LeaderBoard_Player.h"

#include <chrono>
#include <cmath>
#include <fmt/core.h>

#include "engine/ui/Text.h"

namespace brumvale {

void LeaderBoard_Player::SetThePlayer(std::string name, int rank, int Scoree) {
    Score = Scoree;
    Label(std::move(name), rank, std::to_string(Score));
}

void LeaderBoard_Player::SetThePlayer(std::string name, int rank, float Timee) {
    using namespace std::chrono;
    Time = Timee;
    // The sign is taken off before rounding down and put back as text, so 75.25 gives 01:15.250
    // and -75.25 gives -01:15.250. Minutes run past 59 instead of turning into hours.
    const auto whole = floor<milliseconds>(duration<float>(std::abs(Time)));
    const hh_mm_ss parts(whole);
    // The thousandths follow a point, so that the time does not read as hours, minutes and seconds.
    Label(std::move(name), rank,
          fmt::format("{}{:02}:{:02}.{:03}", Time < 0 ? "-" : "", floor<minutes>(whole).count(),
                      parts.seconds().count(), parts.subseconds().count()));
}

void LeaderBoard_Player::Label(std::string name, int rank, std::string_view value) {
    PlayerName = std::move(name);
    Rank = rank;
    _PlayerName->SetText(PlayerName);
    _PlayerRank->SetText(std::to_string(Rank));
    _PlayerScore->SetText(value);
}

}  // namespace brumvale
