/*
 * Brings the shop up at launch and starts the timers for what each level opens. `Start` settles
 * the player's level first, restoring lost progress if need be, because the visits are chosen by
 * it. Both `Start` and `ScheduleFirstVisits` go through the same list of visits, one after a
 * launch and the other after a level-up. The rest are small services for other components: lending
 * bills, the rating reward and leaving the game.
 */
#include "game/core/GameManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/core/GameConstants.h"
#include "game/core/LostProgress.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/customers/CustomerKind.h"
#include "game/meta/LevelComplete.h"
#include "game/meta/SkinTrigger.h"
#include "game/meta/UIManager.h"
#include "game/meta/prizes/WheelManager.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

/// Something other than a customer kind that begins at a level; the kinds say for themselves when they first come.
struct Visit {
    void (GameManager::*begin)();
    FirstVisit when;
};

// The delivery guy, for instance, comes 120 after level 3 is reached, but 300 after a launch at
// level 3 or above.
constexpr Visit kVisits[] = {
    {&GameManager::EmployeeCanSleep, {.level = 2, .afterLevelUp = 60, .afterLaunch = 120}},
    {&GameManager::SpwanDeliveryGuy, {.level = 3, .afterLevelUp = 120, .afterLaunch = 300}},
};

/// Every first visit, the customer kinds' first.
template <typename Each>
void ForEachVisit(Each each) {
    for (const CustomerKind& kind : RequestedKinds()) each(kind.ask, kind.firstVisit);
    for (const Visit& visit : kVisits) each(visit.begin, visit.when);
}

constexpr int kRatingReward = 200;
constexpr int kMemoryForFullFrameRateMb = 5000;
constexpr int kFullFrameRate = 60;
constexpr int kLowFrameRate = 30;

}  // namespace

void GameManager::Start() {
    if (skinTrigger) skinTrigger->WearSavedSkin();
    // A saved level beyond the end of `levelStars` is held to the last one.
    playerCurrentLevel = std::min(SQLiteDatabaseManager::CurrentLevel(), Count(levelStars));
    if (const std::optional<Progress> restored = RestoreLostProgress(levelStars, playerCurrentLevel, builtStars)) {
        playerCurrentLevel = restored->level;
        // Level and stars belong together, so both are written in one step.
        SQLiteDatabaseManager::Atomically([&] {
            SQLiteDatabaseManager::SetCurrentLevel(restored->level);
            SQLiteDatabaseManager::SetStars(restored->stars);
        });
    }
    StartRoutine(HandleRandomSelection());
    SQLiteDatabaseManager::SetMoney();
    SQLiteDatabaseManager::SetDiamond();
    SQLiteDatabaseManager::SetStars();

    // Timers do not outlast a session, so each launch sets them again for every level already
    // reached.
    ForEachVisit([&](void (GameManager::*begin)(), const FirstVisit& when) {
        if (playerCurrentLevel >= when.level) Invoke(begin, when.afterLaunch);
    });
    UIManager::instance->levelComplete->SetLevelNoHUD();
    wheelManager->PayOwedSpin();

    Device& device = Outside().device;
    // A device with exactly 5000 MB gets the full rate; one with 4096 gets 30.
    device.targetFrameRate = device.memoryMb < kMemoryForFullFrameRateMb ? kLowFrameRate : kFullFrameRate;
}

void GameManager::Update() {
    if (!Input::KeyHeld(Key::Back)) return;
    AdsHandler::Track("android_back_button_pressed");
    UIManager::instance->exitCanvas->SetActive(true);
}

// Only an exact match starts a visit, so that earlier ones are not begun again. A level that is
// skipped over has its visits started at the next launch.
void GameManager::ScheduleFirstVisits(int level) {
    ForEachVisit([&](void (GameManager::*begin)(), const FirstVisit& when) {
        if (level == when.level) Invoke(begin, when.afterLevelUp);
    });
}

Object& GameManager::GetDollarFromPool() {
    // Goes round the pool, which must not be empty: three bills are lent as 1, 2, 0, 1. A bill
    // comes round again whether or not its last flight is over, so the pool's size limits how many
    // can fly at once.
    if (++dollarPoolIndex >= Count(dollarsPool)) dollarPoolIndex = 0;
    return *dollarsPool.at(dollarPoolIndex);
}

// The reward is paid for opening the store page, not for a rating. Hiding the button keeps it from
// being pressed again.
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
