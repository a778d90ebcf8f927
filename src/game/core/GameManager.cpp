#include "game/core/GameManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Outside.h"
#include "engine/input/Input.h"
#include "game/core/GameConstants.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/meta/LevelComplete.h"
#include "game/meta/SkinTrigger.h"
#include "game/meta/UIManager.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

/// Something that begins at a level: a while after the level is reached, and a while after every later launch.
struct Visit {
    int level;
    void (GameManager::*begin)();
    float afterLevelUp;
    float afterLaunch;
};

constexpr Visit kVisits[] = {
    {1, &GameManager::SpwanVIP, 15, 90},
    {2, &GameManager::EmployeeCanSleep, 60, 120},
    {3, &GameManager::SpwanVlogger, 60, 90},
    {3, &GameManager::SpwanDeliveryGuy, 120, 300},
};

constexpr int kRatingReward = 200;
constexpr int kMemoryForFullFrameRateMb = 5000;
constexpr int kFullFrameRate = 60;
constexpr int kLowFrameRate = 30;

}  // namespace

void GameManager::Start() {
    if (skinTrigger) skinTrigger->WearSavedSkin();
    playerCurrentLevel = std::min(SQLiteDatabaseManager::CurrentLevel(), Count(levelStars));
    StartRoutine(HandleRandomSelection());
    SQLiteDatabaseManager::SetMoney();
    SQLiteDatabaseManager::SetDiamond();
    SQLiteDatabaseManager::SetStars();

    for (const Visit& visit : kVisits) {
        if (playerCurrentLevel >= visit.level) Invoke(visit.begin, visit.afterLaunch);
    }
    UIManager::instance->levelComplete->SetLevelNoHUD();

    Device& device = Outside().device;
    device.targetFrameRate = device.memoryMb < kMemoryForFullFrameRateMb ? kLowFrameRate : kFullFrameRate;
}

void GameManager::Update() {
    if (!Input::KeyHeld(Key::Back)) return;
    AdsHandler::Track("android_back_button_pressed");
    UIManager::instance->exitCanvas->SetActive(true);
}

void GameManager::ScheduleFirstVisits(int level) {
    for (const Visit& visit : kVisits) {
        if (level == visit.level) Invoke(visit.begin, visit.afterLevelUp);
    }
}

Object& GameManager::GetDollarFromPool() {
    if (++dollarPoolIndex >= Count(dollarsPool)) dollarPoolIndex = 0;
    return *dollarsPool.at(dollarPoolIndex);
}

void GameManager::RateUs() {
    GameConstants::MarkDone(GameConstants::kRated);
    SQLiteDatabaseManager::AddMoney(kRatingReward);
    UIManager::instance->rateUsButton->SetActive(false);
    Outside().intents->OpenUrl(Outside().accounts.storePage);
}

void GameManager::ExitGame() {
    Outside().device.quitRequested = true;
}

}  // namespace brumvale
