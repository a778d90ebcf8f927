#pragma once

#include <chrono>

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"
#include "game/meta/race/RaceEntry.h"

namespace brumvale {

class Slider;
class Text;

/// The rows of the daily race, top first, and its clock.
class RaceBoard : public Component {
public:
    /// Counts every row up from nothing.
    void StartLeaderboardTransition(std::vector<RaceEntry> entries);
    void ShowTimeLeft(std::chrono::seconds left) const;

    Handles<Text> scoreTexts;
    Handles<Text> nameText;
    Handles<Slider> scoreSliders;
    // Shown on the player's row only.
    Handles<Object> leftArrows;
    Handles<Object> rightArrows;
    Handles<Object> highliter;
    Wired<Text> timerText;

private:
    Routine TransitionScores(std::vector<RaceEntry> entries) const;
    void ShowRows(const std::vector<RaceEntry>& ranked) const;

    RoutineHandle transition;
};

}  // namespace brumvale
