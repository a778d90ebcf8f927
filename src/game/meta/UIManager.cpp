/*
 * Keeps the HUD in step with the saved balances and carries out what follows from them. The money
 * text rolls up to a new balance, and the star refresh is also where a level is gained, which
 * leads to the reward panel, the saved level and the first ad break. Objective lines and powerup
 * panels are handled here too. Repeated calls are expected, so each animation or delayed hide is
 * cancelled before it starts again.
 */
#include "game/meta/UIManager.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/meta/AdBreakManager.h"
#include "game/meta/LevelComplete.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

constexpr float kObjectiveSeconds = 5;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.75f;
constexpr int kFirstAdBreakLevel = 1;
/// A gain rolls up, the balance swells, and what came in pops up beside it.
constexpr float kRollSeconds = 0.6f;
constexpr float kSwell = 1.15f;
constexpr float kSwellSeconds = 0.12f;
constexpr float kGainPopScale = 0.5f;
constexpr float kGainPopSeconds = 0.25f;
constexpr float kGainSeconds = 1.2f;

// Finds the first step of the first sale that is still undone, in the order pick, drop, sell;
// after the sale it is empty.
std::string_view NextFirstSaleLine() {
    const GameManager& game = *GameManager::instance;
    if (!game.donutPicked) return GameConstants::kPickDonut;
    if (!game.donutDroped) return GameConstants::kDropDonut;
    if (!game.donutSold) return GameConstants::kSellDonut;
    return {};
}

}  // namespace

void UIManager::Start() {
    if (GameConstants::IsDone(GameConstants::kRated)) rateUsButton->SetActive(false);
}

std::string UIManager::ConvertDollars(int amount) {
    constexpr int kFirstShortened = 1001;
    return ShortMoneyText(amount, kFirstShortened);
}

void UIManager::UpdateMoney() {
    const int money = SQLiteDatabaseManager::Money();
    // shownMoney takes the new balance at once, not when the roll ends. A second gain during a
    // roll therefore starts from the full earlier balance, and its pop-up shows only what was
    // added since.
    const int from = std::exchange(shownMoney, money);
    // An old roll left running would go on writing its own numbers over the text set below.
    KillTween(moneyRoll);
    // Going from 100 to 130 starts the text at 100 and rolls it to 130. A loss, an unchanged
    // balance or a negative previous value shows the new balance directly and stops there.
    moneyText->SetText(ConvertDollars(from < 0 || money <= from ? money : from));
    if (from < 0 || money <= from) return;

    moneyRoll =
        Tween::Value(*this, static_cast<float>(from), static_cast<float>(money), kRollSeconds, [this](float value) {
            // The roll runs in floats, which cannot hold every large whole number, so the last
            // text is written from the integer.
            moneyText->SetText(ConvertDollars(static_cast<int>(value)));
        }).OnComplete([this] { moneyText->SetText(ConvertDollars(shownMoney)); });
    Object& balance = *moneyText->Owner().Parent();
    // A swell cut off by the next gain may have left the balance enlarged.
    balance.SetLocalScale(1);
    Tween::Scale(balance, kSwell, kSwellSeconds).Loops(2, Loop::Yoyo);
    if (moneyGainText) {
        moneyGainText->SetText("+" + ConvertDollars(money - from));
        Object& gain = moneyGainText->Owner();
        gain.SetActive(true);
        gain.SetLocalScale(kGainPopScale);
        Tween::Scale(gain, 1.0f, kGainPopSeconds).Eased(Ease::OutBack);
        // Without this, the hide planned for the previous gain would take the new one away early.
        CancelInvoke(&UIManager::HideMoneyGain);
        Invoke(&UIManager::HideMoneyGain, kGainSeconds);
    }
}

void UIManager::HideMoneyGain() {
    moneyGainText->Owner().SetActive(false);
}

void UIManager::UpdateDiamond() {
    diamondText->SetText(std::to_string(SQLiteDatabaseManager::Diamond()));
}

// Stars are never reset, so every level's target is a running total. One refresh gains one level at most.
void UIManager::UpdateStars() {
    const GameManager& game = *GameManager::instance;
    const int stars = SQLiteDatabaseManager::Stars();
    const int lastLevel = Count(game.levelStars) - 1;
    // LevelUp raises the same playerCurrentLevel that is read below, so the text and the bar
    // already show the next level's target. With targets of 10 and 25, reaching 12 stars gains a
    // level and then shows 12/25.
    if (game.playerCurrentLevel <= lastLevel && stars >= game.levelStars[game.playerCurrentLevel]) LevelUp();

    // Past the last level the index stays on the last target, and the bar is simply full.
    const int target = game.levelStars.at(std::min(game.playerCurrentLevel, lastLevel));
    starsText->SetText(fmt::format("{}/{}", stars, target));
    starsFillImage->fillAmount =
        game.playerCurrentLevel > lastLevel ? 1 : static_cast<float>(stars) / static_cast<float>(target);
}

void UIManager::LevelUp() {
    GameManager& game = *GameManager::instance;
    // The reward is looked up before the level goes up, as it belongs to the level just finished.
    const LevelRewards& reward = game.LevelRewards.at(game.playerCurrentLevel);
    const int level = ++game.playerCurrentLevel;
    // Show reads the level from the GameManager, so it has to come after the increment.
    levelComplete->Show(reward);
    SQLiteDatabaseManager::SetCurrentLevel(level);
    AdsHandler::Track(fmt::format("user_completed_level_{}", level));
    if (level == kFirstAdBreakLevel && game.adBreakManager) game.adBreakManager->ShowPopup();
    game.ScheduleFirstVisits(level);
}

void UIManager::ShowObjectiveText(std::string_view text) {
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    // A text of nothing but white space asks for the current first-sale hint, which is itself
    // empty once the first donut is sold.
    objectiveText->SetText(blank ? NextFirstSaleLine() : text);

    KillTween(objectiveTween);
    objectiveText->Owner().SetLocalScale(kPulseScale);
    // The pulse swings between 1.5 and 1 without end, so it runs until HideObjectiveText or the
    // next objective kills it.
    objectiveTween = Tween::Scale(objectiveText->Owner(), 1.0f, kPulseSeconds)
                         .Eased(Ease::Linear)
                         .Loops(Tween::kEndless, Loop::Yoyo);
    // Each objective gets its full five seconds, however recently the last one came.
    CancelInvoke(&UIManager::HideObjectiveText);
    Invoke(&UIManager::HideObjectiveText, kObjectiveSeconds);
}

void UIManager::HideObjectiveText() {
    objectiveText->SetText({});
    KillTween(objectiveTween);
}

void UIManager::DisableBoosterPanel() {
    SetPanel(*BoosterPanel, false);
    AdsHandler::Track("booster_popup_close");
}

void UIManager::SetPanel(Object& panel, bool open) {
    // A reward may close a panel that is not up, and must not take another one down with it.
    if (!open && !panel.IsActiveSelf()) return;
    const Handle<Object> panels[] = {SkateboardPanel, HoverBoardPanel, CapacityPanel,
                                     RobotPanel,      VaultPanel,      BoosterPanel};
    for (const Handle<Object>& other : panels) {
        // Opening one panel closes the other five, and closing turns all of them off. Entries
        // without an object are skipped.
        if (other) other->SetActive(open && other.Get() == &panel);
    }
    PowerupsCanvas.SetOpen(open);
}

}  // namespace brumvale
