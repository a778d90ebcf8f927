#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Animator;

/// Makes a character a carrier: the player, an employee or the robot. It holds one kind of item at a time; the
/// volumes it walks into put items in and take them out.
class PlayerController : public Component {
public:
    using Hand = Handles<Object> PlayerController::*;

    static constexpr int kBaseCapacity = 2;

    /// The carrier of a visitor tagged "Player" or "Employee", else null.
    static PlayerController* Of(const Object& visitor);
    /// The carrier of a visitor tagged "Player", else null.
    static PlayerController* OfPlayer(const Object& visitor);

    int donutCount() const { return static_cast<int>(donut_inhandList.size()); }
    int pizzaCount() const { return static_cast<int>(pizza_inhandList.size()); }
    int boxCount() const { return static_cast<int>(box_inhandList.size()); }
    int tissueRollCount() const { return static_cast<int>(tissueRoll_inhandList.size()); }

    void AddDonut(Object& collectedDonut) { Add(donut_inhandList, collectedDonut); }
    void AddPizza(Object& collectedPizza) { Add(pizza_inhandList, collectedPizza); }
    void AddBox(Object& collectedBox) { Add(box_inhandList, collectedBox); }
    void AddTissueRolls(Object& tissueRoll) { Add(tissueRoll_inhandList, tissueRoll); }

    /// Each takes the top item off its stack and returns it, or null from an empty hand.
    Object* RemoveDonut() { return Remove(donut_inhandList); }
    Object* RemovePizza() { return Remove(pizza_inhandList); }
    Object* RemoveBox() { return Remove(box_inhandList); }
    Object* RemoveTissueRoll() { return Remove(tissueRoll_inhandList); }

    bool CanPickMoreDonuts() const { return donutCount() < capacity; }
    bool CanPickMorePizzas() const { return pizzaCount() < capacity; }
    bool CanPickMoreBoxes() const { return boxCount() < capacity; }

    /// A box thrown to this carrier counts as held from the throw on, so that an employee does not change his mind
    /// while it is in the air.
    void ExpectBox() { ++boxesInFlight; }
    void CatchBox(Object& box);
    bool HoldsOrAwaitsBoxes() const { return boxCount() + boxesInFlight > 0; }

    /// Whether every hand list other than `hand` is empty.
    bool HoldsNothingBut(Hand hand) const;
    bool IsEmptyHanded() const { return HoldsNothingBut(nullptr); }

    int Capacity() const { return capacity; }
    void SetCapacity(int limit);
    void ShowOrHideMax(int value);

    void PlayPlayerHoldingAnimation() { SetHolding(true); }
    void StopPlayingPlayerHoldingAnimation();

    // Bottom first.
    Handles<Object> donut_inhandList;
    Handles<Object> pizza_inhandList;
    Handles<Object> box_inhandList;
    Handles<Object> tissueRoll_inhandList;
    Handles<Object> trash_inhandList;

    Handle<Object> playerHand;
    Handle<Object> pizzaPos;
    Handle<Object> playerTrashPos;
    Handle<Object> playerBoxPos;
    Handle<Object> playerTissuePos;
    float box_yOffset = 0.3f;
    float tissueRoll_yOffset = 0;

    /// Shows the holding pose; the robot has none.
    Handle<Animator> _playerAnimator;
    /// The full-hands marker; optional.
    Handle<Object> maxObject;
    bool isPlayer = false;

private:
    void Update() override;

    void Add(Handles<Object>& hand, Object& item);
    Object* Remove(Handles<Object>& hand);
    void OnLoadChanged();
    void StopWithDelay();
    void SetHolding(bool holding);

    int capacity = kBaseCapacity;
    int boxesInFlight = 0;
};

}  // namespace brumvale
