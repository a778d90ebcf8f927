/*
 * Draws the ranked rows of the race and the time left. A transition scales all scores from nothing
 * to their full value over a few seconds, ranking and drawing them anew each frame. The sliders
 * get their range once, from the best final score, so they fill as the numbers rise.
 */
#include "game/meta/race/RaceBoard.h"

#include <cmath>
#include <fmt/core.h>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/timing/Await.h"
#include "engine/timing/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace brumvale {
namespace {

constexpr float kCountUpSeconds = 2.5f;

// Halfway, a bot's 15 becomes 7.5 and is cut to 7, while the player's is rounded, to 8 in the
// default rounding mode. At `t` = 1 both show their true score.
std::vector<RaceEntry> PartWay(std::vector<RaceEntry> entries, double t) {
    for (RaceEntry& entry : entries) {
        const double score = t * entry.score;
        entry.score = static_cast<int>(entry.IsPlayer() ? std::nearbyint(score) : score);
    }
    return entries;
}

}  // namespace

void RaceBoard::StartLeaderboardTransition(std::vector<RaceEntry> entries) {
    // Two transitions at once would write different numbers into the same rows.
    StopRoutine(transition);
    Log::Error("StartLeaderboardTransition");
    // The floor of 1 keeps the slider range from being empty when nobody has scored. `entries`
    // must not be empty, as its front is read.
    const int best = std::max(1, Ranked(entries).front().score);
    for (const auto& slider : scoreSliders) slider->SetRange(0, static_cast<float>(best));
    transition = StartRoutine(TransitionScores(std::move(entries)));
}

Routine RaceBoard::TransitionScores(std::vector<RaceEntry> entries) const {
    for (float elapsed = 0; elapsed < kCountUpSeconds;) {
        // Time is added before drawing, so the last pass is at or beyond the full time and,
        // clamped to 1, shows the final scores.
        elapsed += Time::Delta();
        ShowRows(Ranked(PartWay(entries, Clamp01(elapsed / kCountUpSeconds))));
        co_await NextFrame{};
    }
}

void RaceBoard::ShowRows(const std::vector<RaceEntry>& ranked) const {
    // Rows without an entry keep what they show. The other lists need at least as many items as
    // `scoreTexts` has rows in use.
    for (int row = 0; row < std::min(Count(scoreTexts), Count(ranked)); ++row) {
        const RaceEntry& entry = ranked[row];
        scoreTexts[row]->SetText(std::to_string(entry.score));
        scoreSliders[row]->SetValue(static_cast<float>(entry.score));
        nameText[row]->SetText(entry.IsPlayer() ? "<b>" + entry.name + "</b>" : entry.name);
        SetActive({leftArrows[row], rightArrows[row], highliter[row]}, entry.IsPlayer());
    }
}

// 3 hours 59 minutes 30 seconds reads "3H 59M"; seconds appear only in the last minute, so 45
// seconds reads "0H 00M 45S".
void RaceBoard::ShowTimeLeft(std::chrono::seconds left) const {
    if (left.count() <= 0) return timerText->SetText("00:00");
    const std::chrono::hh_mm_ss time(left);
    std::string text = fmt::format("{}H {:02}M", time.hours().count(), time.minutes().count());
    if (left <= std::chrono::minutes(1)) text += fmt::format(" {:02}S", time.seconds().count());
    timerText->SetText(text);
}

}  // namespace brumvale
