/*
 * Cycles through the icons on a countdown. Update hides them while one of the three clocks is
 * active; otherwise it counts down and calls Rotate, which shows the icon whose turn has come and
 * picks the next. Keys in the preferences decide whether the rotation runs and whether the robot
 * takes part.
 */
#include "game/meta/powerups/PowerUpIcons.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/timing/Time.h"

namespace brumvale {
namespace {

constexpr std::string_view kBoardsKey = "SkateSpeedValue";
constexpr std::string_view kRobotKey = "RobotCleanerValue";

}  // namespace

void PowerUpIcons::ActivateSkateSpeedPowerUps() {
    Activate(kBoardsKey);
}

void PowerUpIcons::ActivateRobotCleanerPowerUp() {
    Activate(kRobotKey);
}

void PowerUpIcons::Start() {
    timerIsRunning = Prefs().HasKey(kBoardsKey);
}

void PowerUpIcons::Update() {
    // Returning before the subtraction freezes the countdown: with 4 seconds left, the next icon
    // comes 4 seconds after the last clock has gone.
    if (skateBoardTimer->IsActive() || maxSpeedTimer->IsActive() || robotCleanerimer->IsActive())
        return ShowOnly(nullptr);
    if (!timerIsRunning) return;
    timeRemaining -= Time::Delta();
    if (timeRemaining > 0) return;
    timeRemaining = kSecondsPerIcon;
    Rotate();
    Log::Info("Time's up!");
}

void PowerUpIcons::Activate(std::string_view key) {
    Prefs().SetString(key, "Activate");
    timerIsRunning = true;
}

void PowerUpIcons::Restart(bool running) {
    // The first icon after a restart comes a full interval later. The turn is kept, so the
    // rotation resumes where it stood.
    timeRemaining = kSecondsPerIcon;
    timerIsRunning = running;
    ShowOnly(nullptr);
}

void PowerUpIcons::Rotate() {
    if (!Prefs().HasKey(kBoardsKey)) return;
    switch (turn) {
        case Turn::Skateboard:
            turn = Turn::MaxSpeed;
            return ShowOnly(skateBoardIcon);
        case Turn::MaxSpeed:
            // The robot's key is read on each round, so the robot can join a rotation that is
            // already running.
            turn = Prefs().HasKey(kRobotKey) ? Turn::Robot : Turn::Skateboard;
            return ShowOnly(maxSpeedIcon);
        case Turn::Robot:
            turn = Turn::Skateboard;
            return ShowOnly(robotCleanerIcon);
    }
}

void PowerUpIcons::ShowOnly(const Object* icon) {
    // When the scene is unloaded, a closing panel may call after the icons have gone.
    for (Object* each : {skateBoardIcon, maxSpeedIcon, robotCleanerIcon}) {
        if (each) each->SetActive(each == icon);
    }
}

}  // namespace brumvale
