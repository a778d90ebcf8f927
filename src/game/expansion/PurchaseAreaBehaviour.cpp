/*
 * Sells an area and builds it once it is paid off. SetUp reads the save and either rebuilds a
 * bought area or puts it on sale; then OnTriggerStay starts one PayStep after another until
 * nothing remains. Complete ends the sale in one of three ways: main gate, pizza cut-scene or
 * plain area. Build runs for new and restored areas alike, which is why the rewards sit apart in
 * SetValues.
 */
#include "game/expansion/PurchaseAreaBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AnimParams.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Tags.h"
#include "game/customers/QueueCounter.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/UnlockPizzaSectionDeal.h"
#include "game/floor/CameraPanningManager.h"
#include "game/meta/UIManager.h"
#include "game/meta/guidance/Tutorial.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

constexpr Seconds kBeforeSetUp{0.075f};
constexpr Seconds kBeforeStep{0.035f};
/// From this remainder up a step pays half of it; below, a small fixed sum.
constexpr int kHalvingFrom = 50;
constexpr int kSmallStep = 5;

constexpr float kBillHeight = 1;
constexpr float kBillSeconds = 0.4f;
constexpr float kBillDelay = 0.1f;

constexpr float kBuildDelay = 0.2f;
constexpr float kGateBuildDelay = 0.1f;
constexpr float kShrunk = 0.1f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kSpringSeconds = 1;

}  // namespace

Unlockable& PurchaseAreaBehaviour::Record() const {
    return *_currentTask->_unlockable;
}

Routine PurchaseAreaBehaviour::SetUp() {
    co_await kBeforeSetUp;
    Unlockable& record = Record();
    // A saved remainder above the price is cut down to it. With 500 saved and a price of 400 the
    // fill starts at 0, where 500 would give -0.25.
    SetRemainingPrice(
        std::min(SQLiteDatabaseManager::LoadLandRemainingPrice(record.index, record.price), record.price));
    record.isPurchased = SQLiteDatabaseManager::LoadIsPurchased(record.index);
    if (record.isPurchased) {
        // A restored area takes its place without the spring. It also skips SetValues, so its
        // stars and diamonds are not added again on each load.
        playTween = false;
        Build();
        co_return;
    }
    CameraPanningManager& panning = *CameraPanningManager::instance;
    if (TargetCamera) panning.TriggerCameraTransition(*TargetCamera, panning.defaultTransitionDuration);
    // Opens the payment only now that the remainder is loaded; until then LandRemainPrice is still
    // 0 and OnTriggerStay must not act on it.
    MoneyRequired = true;
    GameManager::instance->areaForSale = _currentTask;
    UIManager::instance->ShowObjectiveText(objective);
}

void PurchaseAreaBehaviour::OnTriggerStay(Object& other) {
    if (!other.HasTag(Tags::Player) || once || !MoneyRequired) return;
    // The player needs the whole remainder, not just the next step: with 300 left and 200 in hand
    // nothing is taken.
    if (LandRemainPrice > SQLiteDatabaseManager::Money()) {
        UIManager::instance->notEnoughCashObject->SetActive(true);
    } else {
        StartRoutine(PayStep());
    }
}

void PurchaseAreaBehaviour::OnTriggerExit(Object& other) {
    if (other.HasTag(Tags::Player)) UIManager::instance->notEnoughCashObject->SetActive(false);
}

// An area that is built under the player's feet is gone before he can leave it.
void PurchaseAreaBehaviour::OnDisable() {
    UIManager::instance->notEnoughCashObject->SetActive(false);
}

Routine PurchaseAreaBehaviour::PayStep() {
    // Set before the wait, so that stay calls arriving during it don't start a second step.
    once = true;
    co_await kBeforeStep;
    // From 120 the steps are 60 and 30, and the last 30 go in six steps of 5. The outer minimum
    // keeps the final step from overpaying: with 3 left it takes 3, not 5.
    const int step = std::min(LandRemainPrice >= kHalvingFrom ? LandRemainPrice / 2 : kSmallStep, LandRemainPrice);
    SQLiteDatabaseManager::Atomically([&] {
        // If the money can't be deducted, neither the saved remainder nor the one in memory
        // changes, and a later stay call can try again.
        if (!SQLiteDatabaseManager::DeductMoney(step)) return;
        SQLiteDatabaseManager::SaveLandRemainingPrice(Record().index, LandRemainPrice - step);
        SetRemainingPrice(LandRemainPrice - step);
        ThrowBill();
    });
    // The flag stays up through the whole ending, and by the time it drops MoneyRequired is false,
    // so no further step starts.
    if (LandRemainPrice == 0) co_await Complete();
    once = false;
}

void PurchaseAreaBehaviour::ThrowBill() const {
    Object& bill = GameManager::instance->GetDollarFromPool();
    bill.SetPosition(dollarPos->Position());
    bill.SetActive(true);
    Tween::Jump(bill, Owner().Position() + kUp * Random::Range(0.0f, 1.0f), kBillHeight, kBillSeconds)
        .Delay(kBillDelay)
        .Eased(Ease::Flash)
        .OnComplete([&bill] { bill.SetActive(false); });
}

void PurchaseAreaBehaviour::SetRemainingPrice(int price) {
    _currentTask->remaningPrice = LandRemainPrice = price;
    // The casts avoid an integer division, which would give 0 for any part payment. With 100 left
    // of 400 the fill is 0.75.
    filler->fillAmount = 1 - static_cast<float>(price) / static_cast<float>(Record().price);
    ConvertDollars();
}

void PurchaseAreaBehaviour::ConvertDollars() const {
    constexpr int kFirstShortened = 1000;
    dollarAmount->SetText(ShortMoneyText(LandRemainPrice, kFirstShortened));
}

Routine PurchaseAreaBehaviour::Complete() {
    MoneyRequired = false;
    // Another area may have put itself up for sale since, so the entry is cleared only while it is
    // still this one.
    if (GameManager::instance->areaForSale == _currentTask) GameManager::instance->areaForSale = nullptr;
    UIManager::instance->HideObjectiveText();
    if (MainGate) {
        if (GameManager::instance->isFirstTime) {
            SetValues();
            co_await NextFrame{};
        } else {
            // Awaited to its end, because it grants the rewards and sets playTween, and Build
            // reads playTween.
            co_await CelebrateMainGate();
        }
        Invoke(&PurchaseAreaBehaviour::Build, kGateBuildDelay);
        UIManager::instance->cf2Canvas->SetActive(true);
    } else if (unlockPizzaSectionDeal) {
        // Must be set before the cut-scene runs, since its end calls Build through this handle.
        unlockPizzaSectionDeal->purchaseAreaBehaviour = this;
        unlockPizzaSectionDeal->MovePlayerToPos();
        _currentTask->myEvent.Raise();
    } else {
        CameraPanningManager::instance->navigateButton->SetActive(false);
        playTween = true;
        Invoke(&PurchaseAreaBehaviour::Build, kBuildDelay);
        // Runs at once, while Build waits for its delay, so the purchase is already saved when the
        // area appears.
        SetValues();
    }
}

Routine PurchaseAreaBehaviour::CelebrateMainGate() {
    constexpr Seconds kGateOpens{2}, kTurn{0.5f}, kConfetti{0.75f}, kBackFlip{1.5f}, kLanding{0.5f}, kStarsFly{1.5f};
    constexpr float kFacingCamera = 235;
    PlayerController& player = *GameManager::instance->playerController;

    CameraPanningManager::instance->ShowControls(false);
    mainGateCanvas->SetEnabled(false);
    mainGateAnimation->SetActive(true);
    mainGateArrow->SetActive(false);
    SoundManager::Play(&SoundClips::mainGateAnimation);
    co_await kGateOpens;
    player.Owner().SetRotation(Yaw(kFacingCamera));
    co_await kTurn;
    SetActive(mainGateParticles, true);
    co_await kConfetti;
    player._playerAnimator->SetBool(AnimParams::DobackFlip, true);
    co_await kBackFlip;
    player._playerAnimator->SetBool(AnimParams::DobackFlip, false);
    co_await kLanding;
    SetValues();
    co_await kStarsFly;
    playTween = true;
}

void PurchaseAreaBehaviour::SetValues() {
    // The rewards and the bought flag go into the save together. Once the flag is there, SetUp
    // takes the restoring path, which grants nothing.
    SQLiteDatabaseManager::Atomically([&record = Record()] {
        if (record.diamonds > 0) SQLiteDatabaseManager::AddDiamond(record.diamonds);
        if (record.stars_added > 0) SQLiteDatabaseManager::AddStars(record.stars_added);
        SQLiteDatabaseManager::SaveIsPurchased(record.index, true);
    });
    _currentTask->myEvent.Raise();
    SoundManager::instance->PlaySoundOnce(audioClip);
    AdsHandler::Track(eventName);
}

void PurchaseAreaBehaviour::Build() {
    // Saved here as well as in SetValues, because the pizza wing reaches Build without passing
    // through SetValues.
    SQLiteDatabaseManager::SaveIsPurchased(Record().index, true);
    Record().isPurchased = true;
    if (CafeCounter) {
        GameManager& game = *GameManager::instance;
        if (game.startSpwaning) game.StartTowardsMainCounter(Count(game.queueCounter->BuyerLinePos));
        game.tutorial->PickDonutOn();
    }
    if (playTween && LandTransform) SpringUp();
    _currentTask->Purchase();
}

void PurchaseAreaBehaviour::SpringUp() const {
    if (!MainGate && !isHR && !IsUpgradeRoom) Tween::Scale(*LandTransform, kShrunk, kShrinkSeconds);
    Tween::Scale(*LandTransform, 1.0f, kSpringSeconds).Eased(MainGate ? Ease::Linear : Ease::OutElastic);
}

}  // namespace brumvale
