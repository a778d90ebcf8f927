/*
 * Runs the daily race against the clock and keeps it in preferences. SetUp first opens or resumes
 * the four-hour window, then loads the scores, and only then starts the repeating UpdateBoard,
 * which advances the bots and closes the window. Update redraws the open board whenever `once` has
 * been cleared. Once the window is over, a player in first place is offered the reward, and
 * ClaimReward pays it.
 */
#include "game/meta/race/Achievement.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/scene/Object.h"
#include "engine/timing/Await.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/core/Saturate.h"
#include "game/floor/MoneyCollect.h"
#include "game/meta/race/RaceBoard.h"

namespace brumvale {
namespace {

constexpr std::string_view kLastOpenKey = "LastOpenDate";
constexpr std::string_view kStartKey = "TimerStartTime";
constexpr std::string_view kEndKey = "TimerEndTime";
constexpr std::string_view kLastUpdateKey = "LastUpdateTime";
constexpr std::string_view kClaimedKey = "rewardClaimed";

constexpr std::chrono::hours kWindow{4};
constexpr Seconds kSetUpStep{1};
constexpr float kUpdateSeconds = 2;
constexpr std::int64_t kMoneyPerPoint = 2;

LocalTime Now() {
    return Outside().clock->Now();
}

}  // namespace

void Achievement::TurnOn() {
    Owner().SetActive(true);
}

void Achievement::Start() {
    StartRoutine(SetUp());
}

Routine Achievement::SetUp() {
    rewardClaimed = GameConstants::IsDone(kClaimedKey);
    // The steps build on each other: LoadState needs the start time that CheckFirstLaunchOfDay
    // settles, and UpdateBoard needs the loaded scores.
    co_await kSetUpStep;
    InitializeSlots();
    co_await kSetUpStep;
    CheckFirstLaunchOfDay();
    co_await kSetUpStep;
    LoadState();
    co_await kSetUpStep;
    InvokeRepeating(&Achievement::UpdateBoard, kUpdateSeconds, kUpdateSeconds);
}

// Provisional times covering the whole day. They last only if Resume4HourTimer finds no stored
// dates.
void Achievement::InitializeSlots() {
    slotStartTime = std::chrono::floor<std::chrono::days>(Now());
    slotEndTime = slotStartTime + std::chrono::days(1);
}

void Achievement::CheckFirstLaunchOfDay() {
    const std::string today = DayText(Now());
    if (Prefs().GetString(kLastOpenKey) == today) {
        Log::Error("Not the first launch of the day. Resuming 4-hour timer.");
        return Resume4HourTimer();
    }
    Log::Error("First launch of the day. Initializing 4-hour timer.");
    Start4HourTimer();
    // Written after the window is set up, so a launch cut short before this line counts as the
    // first one again.
    Prefs().SetString(kLastOpenKey, today);
}

void Achievement::Start4HourTimer() {
    updateScore = true;
    slotStartTime = Now();
    slotEndTime = slotStartTime + kWindow;
    StoreDate(kStartKey, slotStartTime);
    StoreDate(kEndKey, slotEndTime);
    // Also stores the zero scores, so that the later LoadState does not bring back the previous
    // race.
    field.ResetScores();
    field.AssignNewNames();
    SetRewardClaimed(false);
}

void Achievement::Resume4HourTimer() {
    const std::optional<LocalTime> start = LoadDate(kStartKey);
    const std::optional<LocalTime> end = LoadDate(kEndKey);
    // Without both dates no window is resumed, and `updateScore` stays false, so customers score
    // nothing.
    if (!start || !end) return;
    slotEndTime = *end;
    // Keeps the window to four hours at most: a stored start of 08:00 with an end of 14:00 becomes
    // 10:00.
    slotStartTime = std::max(*start, *end - kWindow);

    // Whether the player won a window that has ended is for the first update to say, once the bots have caught up.
    updateScore = Now() < slotEndTime;
    if (updateScore) SetRewardClaimed(false);
}

void Achievement::LoadState() {
    // Customers served between the timer's start and this step are only in memory. With 12 stored
    // and 2 served meanwhile, the player goes on with 14.
    const int scoredMeanwhile = field.playerScore;
    field.Load();
    field.playerScore = SaturatingAdd(field.playerScore, scoredMeanwhile);
    field.StorePlayerScore();
    // A stored time from before this window is raised to its start, or the bots would gain for
    // hours outside the race.
    lastUpdateTime = std::max(LoadDate(kLastUpdateKey).value_or(slotStartTime), slotStartTime);
    StoreDate(kLastUpdateKey, lastUpdateTime);
    loaded = true;
}

void Achievement::SaveState() {
    StoreDate(kLastUpdateKey, lastUpdateTime);
    field.Store();
    once = false;
}

void Achievement::AddPlayerScore() {
    if (!updateScore) return;
    field.playerScore = SaturatingAdd(field.playerScore, 1);
    // Before loading, the point stays in memory for LoadState to add; storing it now would
    // overwrite the saved score.
    if (loaded) field.StorePlayerScore();
}

void Achievement::UpdateBoard() {
    // The bots catch up first, because EndWindow judges the winner by their scores.
    UpdateScores();
    if (Now() > slotEndTime) EndWindow();
}

void Achievement::UpdateScores() {
    // Counts whole intervals, and none past the end of the window. After 50 minutes at 1200
    // seconds each, there are 2; the time moves on by 40 minutes and the other 10 count towards
    // the next interval.
    const auto intervals = (std::min(Now(), slotEndTime) - lastUpdateTime) / scoreUpdateInterval;
    if (intervals >= 1) {
        for (int i = 0; i < intervals; ++i) field.AdvanceBots();
        lastUpdateTime += intervals * scoreUpdateInterval;
        SaveState();
    }
}

void Achievement::Show() {
    once = false;
    isShowing = true;
    panel.SetOpen(true);
}

void Achievement::Hide() {
    isShowing = false;
    panel.SetOpen(false);
}

void Achievement::Update() {
    if (!isShowing || !loaded) return;
    if (!once) {
        field.SetTopPlayerValues();
        SaveState();
        board->StartLeaderboardTransition(field.Entries());
        // Has to follow SaveState, which clears the flag; set earlier, the board would restart its
        // count-up every frame.
        once = true;
    }
    Update4HourTimerUI();
}

void Achievement::Update4HourTimerUI() {
    const std::optional<LocalTime> end = LoadDate(kEndKey);
    if (!end) return;
    board->ShowTimeLeft(*end - Now());
    if (Now() >= *end) EndWindow();
}

// Called again and again once the time is up, by UpdateBoard and by the open board's clock, so it
// must stay harmless to repeat.
void Achievement::EndWindow() {
    updateScore = false;
    if (!rewardClaimed) ShowWonPanel();
}

void Achievement::ShowWonPanel() {
    // A panel already up is left alone, which keeps the repeated calls from ranking the field and
    // setting the text anew.
    if (dailyAchievemntCongratulations->IsActiveSelf() || !Ranked(field.Entries()).front().IsPlayer()) return;
    rewardAmount->SetText(fmt::format("${}", Reward()));
    dailyAchievemntCongratulations->SetActive(true);
}

int Achievement::Reward() const {
    // The factor is 64-bit, so the product is formed in full before it is limited to an int. A
    // score of 50 pays 100.
    return Saturate(kMoneyPerPoint * field.playerScore);
}

void Achievement::ClaimReward() {
    SQLiteDatabaseManager::AddMoney(Reward());
    SetRewardClaimed(true);
    dailyAchievemntCongratulations->SetActive(false);
    GameManager::instance->moneyCollectObject->ShowCashAnimation();
    Hide();
}

void Achievement::SetRewardClaimed(bool claimed) {
    rewardClaimed = claimed;
    Prefs().SetInt(kClaimedKey, claimed ? 1 : 0);
}

}  // namespace brumvale
