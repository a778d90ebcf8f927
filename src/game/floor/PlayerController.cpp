/*
 * Keeps what a carrier has in hand and makes the marker, the sound and the holding pose follow it.
 * Add and Remove both end in OnLoadChanged, which refreshes the marker, while Update corrects the
 * pose frame by frame. Trash bypasses Add and Remove: the bin and the table pickup edit its list
 * directly.
 */
#include "game/floor/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "game/core/AnimParams.h"
#include "game/core/SoundManager.h"
#include "game/core/Tags.h"
#include "game/floor/Product.h"

namespace brumvale {
namespace {

constexpr int kHoldingLayer = 1;
constexpr float kLowerArmsDelay = 0.05f;
constexpr int kFewestForMarker = 2;

}  // namespace

PlayerController* PlayerController::Of(const Object& visitor) {
    return visitor.HasTag(Tags::Employee) ? visitor.Get<PlayerController>() : OfPlayer(visitor);
}

PlayerController* PlayerController::OfPlayer(const Object& visitor) {
    return visitor.HasTag(Tags::Player) ? visitor.Get<PlayerController>() : nullptr;
}

bool PlayerController::HoldsNothingBut(Hand hand) const {
    constexpr Hand kHands[] = {&PlayerController::donut_inhandList, &PlayerController::pizza_inhandList,
                               &PlayerController::box_inhandList, &PlayerController::tissueRoll_inhandList,
                               &PlayerController::trash_inhandList};
    // A null hand matches none of the lists, so IsEmptyHanded requires all five to be empty.
    return std::ranges::all_of(kHands, [&](Hand other) { return other == hand || (this->*other).empty(); });
}

void PlayerController::CatchBox(Object& box) {
    // The box goes from in flight to held within one call, so HoldsOrAwaitsBoxes does not turn
    // false in between. The clamp covers a box that was never announced.
    boxesInFlight = std::max(0, boxesInFlight - 1);
    AddBox(box);
}

void PlayerController::SetCapacity(int limit) {
    capacity = limit;
    ShowOrHideMax(limit);
}

void PlayerController::ShowOrHideMax(int value) {
    const int load = std::max({donutCount(), pizzaCount(), boxCount()});
    if (!maxObject) return;
    maxObject->SetActive(load >= kFewestForMarker && load >= value);
    // It rides on top of the carried stack, clear of the head and of the bubbles above it.
    constexpr float kClearance = 0.5f;
    const float stack = std::max({static_cast<float>(donutCount()) * kDonuts.carriedHeight,
                                  static_cast<float>(pizzaCount()) * kPizzas.carriedHeight,
                                  static_cast<float>(boxCount()) * box_yOffset});
    maxObject->SetLocalPosition(kUp * (stack + kClearance));
}

void PlayerController::StopPlayingPlayerHoldingAnimation() {
    Invoke(&PlayerController::StopWithDelay, kLowerArmsDelay);
}

void PlayerController::StopWithDelay() {
    // The hands are checked again after the delay, so an item received meanwhile keeps the arms
    // up.
    SetHolding(!IsEmptyHanded());
}

void PlayerController::Update() {
    if (!_playerAnimator) return;
    // The layer's weight serves as the record of the pose, so SetHolding is called from here only
    // when the pose has to change. A slap in progress puts off the lowering.
    const bool raised = _playerAnimator->LayerWeight(kHoldingLayer) != 0;
    if (!IsEmptyHanded()) {
        if (!raised) SetHolding(true);
    } else if (raised && !_playerAnimator->GetBool(AnimParams::Slap)) {
        SetHolding(false);
    }
}

void PlayerController::Add(Handles<Object>& hand, Object& item) {
    hand.emplace_back(item);
    OnLoadChanged();
}

Object* PlayerController::Remove(Handles<Object>& hand) {
    Object* top = hand.empty() ? nullptr : TakeLast(hand).Get();
    OnLoadChanged();
    return top;
}

void PlayerController::OnLoadChanged() {
    if (isPlayer) SoundManager::Play(&SoundClips::popUp);
    ShowOrHideMax(capacity);
}

void PlayerController::SetHolding(bool holding) {
    if (!_playerAnimator) return;
    // PlayerTriggerDetection refuses gestures by the Holding parameter, so it has to change
    // together with the layer's weight.
    _playerAnimator->SetBool(AnimParams::Holding, holding);
    _playerAnimator->SetLayerWeight(kHoldingLayer, holding ? 1 : 0);
}

}  // namespace brumvale
