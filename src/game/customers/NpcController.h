#pragma once

#include "engine/scene/Wired.h"
#include "game/customers/CustomerKind.h"
#include "game/customers/NpcBubble.h"
#include "game/customers/QueueingCustomer.h"

namespace brumvale {

class NpcControllerForToilets;
class TableManager;

/// A dine-in customer of either wing: it queues, is served, carries its order to a seat, eats and leaves.
class NpcController : public QueueingCustomer {
public:
    enum class ActiveState {
        GoingTowardsQueueCounter,
        GoingTowardsQueueTop,
        GoingTowardTable,
        ReachedTable,
        GoingTowardExitFromTable,
        ReceivingCall
    };

    const CustomerKind& Kind() const { return KindOf(npcType); }
    /// Has the camera show the player this kind of customer, when its kind is introduced at `moment`.
    void Introduce(IntroAt moment);

    void ReachedGoingTowardsQueueCounter() { NpcActiveState = ActiveState::GoingTowardsQueueCounter; }
    void ReachedGoingTowardTable() { NpcActiveState = ActiveState::GoingTowardTable; }

    void ShowCanvas(Bubble code);
    void HideCanvas() override { bubble.ShowOnly(); }

    /// The anchor that `product` is stacked on.
    Object& HandFor(const Product& product) const { return &product == &kDonuts ? *HandPos : *pizzaPos; }

    /// Gets up and turns to the exit; it sets off when its agent may move.
    void HeadForExit(Object& exit);
    /// Hands the customer over to `npcControllerForToilets` for good.
    void SwitchToToiletTrip();

    void StartReceivingCall();
    /// Ends the call and lets the line move again.
    void HangUp();

    /// The vlogger is served at its table, a donut at a time.
    void GiveDonutToVelogger(Object& donut);

    NpcType npcType = NpcType::SimpleNpc;
    ActiveState NpcActiveState = ActiveState::GoingTowardsQueueCounter;
    /// Disabled until a table sends the customer to the toilets.
    Wired<NpcControllerForToilets> npcControllerForToilets;
    NpcBubble bubble;
    Wired<Object> HandPos;
    Wired<Object> pizzaPos;
    /// The order is complete.
    bool full = false;

    Handle<TableManager> selectedTable;
    int chairIndex = 0;
    Handle<Object> veloggerTrigger;

    /// The volume of the `CallTrigger`, active only during the call.
    Handle<Object> callTrigger;
    float callDuration = 60;
    bool hasRecievedCall = false;
    bool pauseTimer = false;

private:
    void OnTargetReached() override;
    bool IsSeated() const override { return NpcActiveState == ActiveState::ReachedTable; }
    void DestroyNPC() override;

    bool IsHeadingForHeadOfLine() const;
    void ReachedTable();
    void NpcStartEating();
    Routine CallCountdown();
    void StopReceivingCall();

    RoutineHandle callCountdown;
    bool isOnce = false;
};

}  // namespace brumvale
