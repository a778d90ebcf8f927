#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"
#include "game/core/CanvasPanel.h"
#include "game/core/DateText.h"
#include "game/meta/race/RaceField.h"

namespace brumvale {

class RaceBoard;
class Text;

/// The daily race: the first launch of a day opens four hours in which every customer served scores against five bots.
class Achievement : public Component {
public:
    void TurnOn();
    void AddPlayerScore();
    void Show();
    void Hide();
    void ClaimReward();

    std::chrono::seconds scoreUpdateInterval{1200};
    CanvasPanel panel;
    Wired<RaceBoard> board;
    Wired<Object> dailyAchievemntCongratulations;
    Wired<Text> rewardAmount;

private:
    void Start() override;
    void Update() override;

    Routine SetUp();
    void InitializeSlots();
    void CheckFirstLaunchOfDay();
    void Start4HourTimer();
    void Resume4HourTimer();
    void LoadState();
    void SaveState();

    void UpdateBoard();
    void UpdateScores();
    void Update4HourTimerUI();
    void EndWindow();
    void ShowWonPanel();
    void SetRewardClaimed(bool claimed);
    int Reward() const;

    RaceField field;
    LocalTime slotStartTime;
    LocalTime slotEndTime;
    /// The bots' scores are advanced up to here.
    LocalTime lastUpdateTime = LocalTime::min();
    /// Until the stored scores are read, nothing may be written over them.
    bool loaded = false;
    bool updateScore = false;
    bool rewardClaimed = false;
    bool isShowing = false;
    /// The open board has been drawn since the race last changed.
    bool once = false;
};

}  // namespace brumvale
