#include "game/core/LoadingScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/customers/QueueCounter.h"
#include "game/meta/UIManager.h"
#include "game/meta/guidance/Tutorial.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

constexpr Seconds kStep{1};
constexpr Seconds kBeforeMainGate{2};
constexpr float kSplashProgress = 0.75f;

}  // namespace

void LoadingScreen::Start() {
    // The screen takes the presses, but the keys would walk the player through a shop that is only half restored.
    // The back key still asks whether to leave.
    Input::MuteMovementKeys(true);
    StartRoutine(WakePlayArea());
}

Routine LoadingScreen::WakePlayArea() {
    co_await NextFrame{};
    if (!PrepareSaveFile()) co_return;
    co_await kStep;
    everyThing->SetActive(true);
    co_await kBeforeMainGate;
    mainGate->SetActive(true);
    DataBaseInitalised = true;
}

bool LoadingScreen::PrepareSaveFile() {
    try {
        SQLiteDatabaseManager::Prepare();
        return true;
    } catch (const std::runtime_error& error) {
        const std::string file = SQLiteDatabaseManager::dbPath();
        Log::Error("The save file {} cannot be used: {}", file, error.what());
        failureText->SetText(fmt::format("Your saved game cannot be opened. It has been left as it is:\n{}", file));
        failurePanel->SetActive(true);
        return false;
    }
}

void LoadingScreen::Update() {
    if (!DataBaseInitalised || timePassed >= loadingTime) return;
    timePassed += Time::Delta();
    const float progress = timePassed / loadingTime;
    loadingDonut->fillAmount = loadingBar->fillAmount = progress;
    if (timePassed >= loadingTime) StartRoutine(HandOver());

    if (progress >= kSplashProgress && !std::exchange(sixtyPercentTriggered, true)) {
        if (RemoteConfig::ShowSplashInter && AdsHandler::Instance) AdsHandler::Instance->Interstitial_Splash_Gameplay();
        Log::Info("60% loading completed!");
    }
}

Routine LoadingScreen::HandOver() {
    GameManager& game = *GameManager::instance;
    co_await kStep;
    if (game.queueCounter->Owner().IsActive()) {
        game.StartTowardsMainCounter(Count(game.queueCounter->BuyerLinePos));
    } else {
        game.startSpwaning = true;
    }
    if (AdsHandler::Instance) AdsHandler::Instance->ShowBanner();

    co_await kStep;
    UIManager::instance->InitHrAndOffice();

    co_await kStep;
    game.tutorial->Init();
    Input::MuteMovementKeys(false);
    Owner().SetActive(false);
    playAreaAudioSource->SetEnabled(true);
}

}  // namespace brumvale
