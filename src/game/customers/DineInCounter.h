#pragma once

#include "engine/scene/Wired.h"
#include "game/customers/LineCounter.h"
#include "game/customers/NpcController.h"

namespace brumvale {

class CafeCounter;
class TableManager;

/// Serves the head of its line from a pan, an item at a time, takes payment once a seat is free and sends the customer
/// to it.
class DineInCounter : public LineCounter<NpcController> {
public:
    /// A table has become clean: a served customer who was waiting for a seat may go.
    void QueueRestartWithDelay();

    bool HasStock() const override { return !Pan().empty(); }

    Wired<CafeCounter> cafeCounter;
    /// Shown while the pan is empty.
    Wired<Object> emptyPanSign;
    /// The served head of the line, while no seat is free.
    Handles<NpcController> WaitingForTableAvailablity;

protected:
    struct Pace {
        Seconds playerServes;
        Seconds managerServes;
        Seconds afterPayment;
    };

    DineInCounter(const Product& sold, Pace itsPace) : product(sold), pace(itsPace) {}

    void Update() override;

    /// Bottom first.
    virtual Handles<Object>& Pan() const = 0;
    virtual void OnItemSold() {}

private:
    bool CanServeHead() const;
    Routine DropDonutTowardNPC();
    void HandleDonutDroppingAnimation(Object& item);
    void SnapToHand(Object& item);
    void SeatOrWait();
    TableManager* TableFor(const NpcController& customer) const;
    Routine QueueRestart(Handle<TableManager> table);
    Routine ReleasePosition(Handle<TableManager> table);

    const Product& product;
    Pace pace;
};

}  // namespace brumvale
