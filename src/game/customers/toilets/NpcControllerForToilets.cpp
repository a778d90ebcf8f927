/*
 * Takes a diner through the toilet trip, one state for each leg, with every arrival deciding the
 * next step. He joins the line at the entrance and reports when he is at its front; from there
 * ToiletsManager sends him to a toilet. The toilet seats him and later calls HeadForExit.
 */
#include "game/customers/toilets/NpcControllerForToilets.h"

#include "engine/scene/Object.h"
#include "game/core/GameManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/toilets/Toilet.h"
#include "game/customers/toilets/ToiletsManager.h"

namespace brumvale {
namespace {

ToiletsManager& Toilets() {
    return *GameManager::instance->toiletsManager;
}

Object& Exit() {
    return *GameManager::instance->pizzaCafeCounter->pizzaQueueCounter->InstantiatePos;
}

}  // namespace

void NpcControllerForToilets::HeadForToilets() {
    NpcActiveState = ActiveState::GoingTowardsMain;
    // Holds a place for him until he reaches the entrance: with 5 slots, 3 diners in line and 2 on
    // the way, CanUseToilet admits nobody.
    ++Toilets().peopleOnTheWay;
    SetTarget(Toilets().mainPos);
}

void NpcControllerForToilets::HeadForExit() {
    NpcActiveState = ActiveState::GoingTowardExitFromToilet;
    Detach();
    WalkTo(Exit());
}

void NpcControllerForToilets::OnTargetReached() {
    switch (NpcActiveState) {
        case ActiveState::GoingTowardsMain:
            if (IsAt(*Toilets().mainPos)) JoinLine();
            break;
        case ActiveState::GoingTowardsQueue:
            // Further back he keeps this state, so moving up a slot brings him through this test
            // again.
            if (Target() != Toilets().linePos.front()) break;
            NpcActiveState = ActiveState::GoingTowardsQueueTop;
            mNpcAnimationController->PlayHoldingAnimation();
            FaceLikeTarget();
            // The manager sends the front diner to a toilet only once this is set.
            topQueueReaced = true;
            break;
        case ActiveState::GoingTowardsQueueTop:
            topQueueReaced = true;
            break;
        case ActiveState::GoingTowardsToilet:
            // IsSeated() answers by this state, so it changes before the toilet sits him down.
            NpcActiveState = ActiveState::ReachedToilet;
            selectedToilet->StartUsingToilet();
            break;
        case ActiveState::ReachedToilet:
            break;
        case ActiveState::GoingTowardExitFromToilet:
            // An arrival more than a unit short of the exit sends him off towards it again.
            IsAt(Exit()) ? Leave() : WalkTo(Exit());
            break;
    }
}

bool NpcControllerForToilets::IsAt(const Object& point) const {
    constexpr float kNearEnough = 1;
    return Distance(Owner(), point) < kNearEnough;
}

void NpcControllerForToilets::JoinLine() {
    // On success this call also takes him off the on-the-way count; on null that is left to the
    // branch below.
    Object* slot = Toilets().GetQueueLineTarget();
    if (!slot) {
        // Admission keeps a slot for everyone on the way; should the line be full all the same, he goes home rather
        // than stand beyond its end.
        --Toilets().peopleOnTheWay;
        return HeadForExit();
    }
    WalkTo(*slot);
    // Must follow the slot lookup, which uses the line's length: with 2 waiting he gets linePos[2]
    // and then becomes the third.
    Toilets().InsertInQueueList(*this);
    NpcActiveState = ActiveState::GoingTowardsQueue;
}

}  // namespace brumvale
