/*
 * Steps the first play along by swapping arrows and the objective line as the shop reports what
 * happened. Two records decide what still has to run: stored marks, which last between runs, and
 * flags on the hub, which stop a step from repeating within a run. Init brings the flags in line
 * with the marks once the sale is stored, while PickDonutOn finds the first unfinished step of the
 * sale. TurnSecondTable ends the tutorial.
 */
#include "game/meta/guidance/Tutorial.h"

#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/expansion/CurrentTask.h"
#include "game/floor/MoneyStockPile.h"
#include "game/floor/kitchen/DonutMakerBehaviour.h"
#include "game/meta/BoosterController.h"
#include "game/meta/UIManager.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

using GameConstants::IsDone;
using GameConstants::MarkDone;

constexpr std::string_view kFirstMoneyKey = "InitialMoneyCollected";
constexpr std::string_view kCleanTableKey = "Clean Table";
constexpr std::string_view kThrowTrashKey = "throwTrash";
constexpr int kFirstCash = 210;
constexpr int kFirstCashShown = 100;

/// Stores a step of the first sale and moves the objective on to the next.
void FinishStep(std::string_view key) {
    MarkDone(key);
    UIManager::instance->ShowObjectiveText("");
}

}  // namespace

void Tutorial::Start() {
    donutMakerBehaviour->start = false;
}

void Tutorial::Init() {
    ReadIntroMarks();
    GameManager& game = *GameManager::instance;
    if (!IsDone(kFirstMoneyKey)) {
        game.moneyStockPile->Seed(kFirstCash, kFirstCashShown);
        Show(Cash);
        Hide({Door});
        UIManager::instance->ShowObjectiveText("Pickup the cash");
    }
    if (IsDone(GameConstants::kSellDonut)) {
        // The sale is the last of these three steps, so its mark settles them all; with the flags
        // set, their handlers return at once.
        game.donutPicked = game.donutDroped = game.donutSold = true;
        game.boosterController->Owner().SetActive(true);
        // This mark is stored only when the tutorial ends, so a run left between cleaning and
        // throwing takes up at the cleaning again.
        if (IsDone(kCleanTableKey)) {
            game.cleanTable = game.throwTrash = true;
            TurnSecondTable();
        } else {
            Hide({Till, Bin});
        }
    }
    movementObject->SetActive(true);
    SoundManager::instance->startPlayingSounds = true;
}

void Tutorial::FirstMoneyCollected() {
    if (IsDone(kFirstMoneyKey)) return;
    MarkDone(kFirstMoneyKey);
    Hide({Cash});
    Show(Door);
    UIManager::instance->ShowObjectiveText("Create a door");
    AdsHandler::Track("cash_collection");
}

// Follows the stored marks down a chain: with the pick and the drop stored, it goes through
// DropDonutOn to SellDonutOn, which shows the Till arrow.
void Tutorial::PickDonutOn() {
    if (IsDone(GameConstants::kPickDonut)) {
        DropDonutOn();
    } else {
        Hide({Door, DirtyTable});
        Show(Machine);
    }
    // Needed in a resumed run too, since Start stops the machine whatever is stored.
    donutMakerBehaviour->start = true;
    donutMakerBehaviour->OnDonutPicked();
}

void Tutorial::OnDonutPicked() {
    // Init sets this flag only once the sale is stored, so a run resumed earlier can take this
    // step again; DropDonutOn then shows the arrow that the marks call for.
    if (std::exchange(GameManager::instance->donutPicked, true)) return;
    DropDonutOn();
    FinishStep(GameConstants::kPickDonut);
}

void Tutorial::DropDonutOn() {
    if (IsDone(GameConstants::kDropDonut)) return SellDonutOn();
    Hide({Machine, DirtyTable});
    Show(Pan);
}

void Tutorial::OnDonutDropped() {
    if (std::exchange(GameManager::instance->donutDroped, true)) return;
    SellDonutOn();
    FinishStep(GameConstants::kDropDonut);
}

void Tutorial::SellDonutOn() {
    if (IsDone(GameConstants::kSellDonut)) return;
    Hide({Pan, DirtyTable, SecondTable});
    Show(Till);
}

void Tutorial::OnDonutSold() {
    GameManager& game = *GameManager::instance;
    if (std::exchange(game.donutSold, true)) return;
    game.boosterController->Owner().SetActive(true);
    SellDonutOf();
    FinishStep(GameConstants::kSellDonut);
}

void Tutorial::SellDonutOf() {
    Hide({Till});
}

void Tutorial::CleanTableOn() {
    if (std::exchange(GameManager::instance->cleanTable, true)) return;
    Hide({Till, SecondTable});
    Show(DirtyTable);
    UIManager::instance->ShowObjectiveText("Clean table");
}

void Tutorial::ThrowTrashOn() {
    if (std::exchange(GameManager::instance->throwTrash, true)) return;
    Hide({DirtyTable, SecondTable});
    Show(Bin);
    UIManager::instance->ShowObjectiveText("Throw in the trash bin");
}

void Tutorial::TurnSecondTable() {
    // Set even when the table has been bought already, since it also switches ArrowPointer to its
    // rules for normal play.
    if (std::exchange(TutorialComplete, true)) return;
    MarkDone(kCleanTableKey);
    MarkDone(kThrowTrashKey);
    Hide({Bin});
    if (tableTask->_unlockable->isPurchased) return;
    Show(SecondTable);
    UIManager::instance->ShowObjectiveText("Create a table");
}

void Tutorial::HideMovementObject() {
    if (!movementObject) return;
    movementObject->SetActive(false);
    movementObject->Destroy();
}

void Tutorial::Hide(std::initializer_list<Arrow> hidden) const {
    for (const Arrow arrow : hidden) arrows[arrow]->SetActive(false);
}

}  // namespace brumvale
