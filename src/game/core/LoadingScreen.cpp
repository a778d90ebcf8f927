#include "game/core/LoadingScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/SaveFile.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/OldPreferences.h"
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
/// How often a save file that cannot be reached is tried again.
constexpr Seconds kRetry{2};
/// Opening the save file writes its log and the log's index beside it; with less room than this the disk is full.
constexpr std::uintmax_t kRoomToOpen = 1 << 20;

/// What the player is told, and can do about it.
std::string RefusalText(const std::filesystem::path& file) {
    const SaveFile& save = SaveFile::Current();
    if (!save.MayOpenLater())
        return fmt::format("Your saved game cannot be opened. It has been left as it is:\n{}", file.string());
    std::error_code error;
    const std::filesystem::space_info room = std::filesystem::space(file.parent_path(), error);
    if (!error && room.available < kRoomToOpen) {
        return fmt::format(
            "The disk is full. Your saved game is safe: free some space and the game goes on by "
            "itself.\n{}",
            file.string());
    }
    return fmt::format(
        "Your saved game cannot be reached ({}). It is left as it is, and the game goes on by itself "
        "once it can be:\n{}",
        *save.Refusal(), file.string());
}

}  // namespace

void LoadingScreen::Start() {
    // The screen takes the presses, but the keys would walk the player through a shop that is only half restored.
    // The back key still asks whether to leave.
    Input::MuteMovementKeys(true);
    StartRoutine(WakePlayArea());
}

Routine LoadingScreen::WakePlayArea() {
    co_await NextFrame{};
    while (!PrepareSaveFile()) {
        if (!SaveFile::Current().MayOpenLater()) co_return;
        co_await kRetry;
        SaveFile& save = SaveFile::Current();
        save.Reopen();
        // Before the play area reads its keys.
        ImportOldPreferences(save, save.Path().parent_path());
    }
    co_await kStep;
    everyThing->SetActive(true);
    co_await kBeforeMainGate;
    mainGate->SetActive(true);
    DataBaseInitalised = true;
}

bool LoadingScreen::PrepareSaveFile() {
    const std::filesystem::path file = SQLiteDatabaseManager::dbPath();
    try {
        SQLiteDatabaseManager::Prepare();
        if (failurePanel->IsActive()) Log::Info("The save file {} can be used again", file.string());
        failurePanel->SetActive(false);
        return true;
    } catch (const std::runtime_error& error) {
        if (!failurePanel->IsActive()) Log::Error("The save file {} cannot be used: {}", file.string(), error.what());
        failureText->SetText(RefusalText(file));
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
