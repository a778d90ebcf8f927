#pragma once

#include "game/floor/PlayerController.h"

namespace brumvale {

/// How a carrier handles one of the two things the shop makes, so that machines and pans are written once for both.
struct Product {
    PlayerController::Hand inHand;
    Handle<Object> PlayerController::*anchor;
    void (PlayerController::*add)(Object&);
    Object* (PlayerController::*remove)();
    bool (PlayerController::*canPickMore)() const;
    /// The height of one in a stack that is carried.
    float carriedHeight;
};

inline constexpr Product kDonuts{&PlayerController::donut_inhandList,  &PlayerController::playerHand,
                                 &PlayerController::AddDonut,          &PlayerController::RemoveDonut,
                                 &PlayerController::CanPickMoreDonuts, 0.29f};

inline constexpr Product kPizzas{&PlayerController::pizza_inhandList,  &PlayerController::pizzaPos,
                                 &PlayerController::AddPizza,          &PlayerController::RemovePizza,
                                 &PlayerController::CanPickMorePizzas, 0.1f};

/// The height of a donut on a plate or a pan.
inline constexpr float kDonutHeight = 0.27f;

}  // namespace brumvale
