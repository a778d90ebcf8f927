/*
 * Keeps track of who sells at a counter or window. The trigger callbacks set and clear
 * SellerAvailable for the player, until HireManager makes IsSeller refuse every visitor and the
 * manager alone counts as staff.
 */
#include "game/customers/SellingPoint.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Tags.h"
#include "game/floor/Glide.h"
#include "game/floor/PlayerController.h"
#include "game/meta/race/Achievement.h"

namespace brumvale {

void SellingPoint::HireManager() {
    ManagerAvailable = true;
    // Cleared by hand, since after the hire the player's exit no longer counts and would leave it
    // set.
    SellerAvailable = false;
}

void SellingPoint::PullPlayer() const {
    constexpr float kPullRate = 3;
    const GameManager& game = *GameManager::instance;
    // An enabled joystick image means the player is steering and is not to be pulled.
    if (ManagerAvailable || !SellerAvailable || !HasStock() || game._joystickImg->IsEnabled()) return;
    Glide(game.playerController->Owner(), Owner().Position(), Owner().Rotation(), kPullRate);
}

void SellingPoint::EmptyRing() {
    radialFill->fillAmount = 0;
}

void SellingPoint::FillRing(float seconds) {
    Tween::Fill(*radialFill, 1, seconds).Eased(Ease::Linear);
}

void SellingPoint::PlaySellSound() const {
    if (SellerAvailable) SoundManager::Play(&SoundClips::donutSell);
}

void SellingPoint::ScoreSale() {
    if (Achievement* race = GameManager::instance->achievement) race->AddPlayerScore();
}

void SellingPoint::OnTriggerEnter(Object& other) {
    if (IsSeller(other)) SellerAvailable = true;
}

void SellingPoint::OnTriggerStay(Object& other) {
    // Sets the flag again if it was cleared while the player stayed inside, provided there is
    // stock.
    if (IsSeller(other) && HasStock()) SellerAvailable = true;
}

void SellingPoint::OnTriggerExit(Object& other) {
    if (IsSeller(other)) SellerAvailable = false;
}

bool SellingPoint::IsSeller(const Object& visitor) const {
    return !ManagerAvailable && visitor.HasTag(Tags::Player);
}

}  // namespace brumvale
