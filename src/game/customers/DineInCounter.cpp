/*
 * Runs each customer through serve steps started by `Update`: one item flies from pan to hand per
 * step until the order is complete, then a table is sought. With a table, payment and release
 * follow; without one, the customer waits at the head until `QueueRestartWithDelay`. `once` spans
 * the whole chain, so steps never overlap.
 */
#include "game/customers/DineInCounter.h"

#include "game/customers/CafeCounter.h"
#include "game/customers/TableManager.h"
#include "game/floor/ItemFlight.h"

namespace brumvale {

void DineInCounter::Update() {
    if (!IsStaffed()) {
        EmptyRing();
    } else if (CanServeHead()) {
        // Set before the routine starts, or the next frame would start a second step for the same
        // customer.
        once = true;
        StartRoutine(DropDonutTowardNPC());
    }
    PullPlayer();
    emptyPanSign->SetActive(!HasStock());
}

bool DineInCounter::CanServeHead() const {
    if (once || QueueLine.empty() || !WaitingForTableAvailablity.empty()) return false;
    return Head().Kind().servedAtTable || (HasStock() && !Head().isReceivingCall);
}

/// One serve step. Every way out of it either clears `once` or leads to a release, which does.
Routine DineInCounter::DropDonutTowardNPC() {
    co_await (SellerAvailable ? pace.playerServes : pace.managerServes);
    EmptyRing();
    NpcController& customer = Head();
    if (!customer.topQueueReaced) {
        once = false;
        co_return;
    }
    if (customer.Kind().servedAtTable) {
        SeatOrWait();
        co_return;
    }

    customer.ShowCanvas(Bubble::Order);
    if (!IsStaffed()) {
        once = false;
        co_return;
    }
    FillRing(kRingSeconds);
    co_await kBeforeHandOver;
    if (!HasStock()) {
        once = false;
        co_return;
    }
    // Counted down as the item leaves the pan; `inHand` grows only on landing, in `Receive`.
    --customer.OrderOf(product).remaining;
    PlaySellSound();
    HandleDonutDroppingAnimation(*TakeLast(Pan()));
}

void DineInCounter::HandleDonutDroppingAnimation(Object& item) {
    Toss(item, Head().HandFor(product).Position(), 0, [this, &item] { SnapToHand(item); });
}

void DineInCounter::SnapToHand(Object& item) {
    NpcController& customer = Head();
    // Must come before `Receive` adds the item: with two in hand, the third sits at twice
    // `carriedHeight`.
    item.AttachTo(customer.HandFor(product), kUp * (product.carriedHeight * Count(customer.OrderOf(product).inHand)));
    customer.ShowCanvas(Bubble::Order);
    OnItemSold();
    if (Receive(product, item)) {
        SeatOrWait();
    } else {
        once = false;
    }
}

void DineInCounter::QueueRestartWithDelay() {
    if (WaitingForTableAvailablity.empty()) return;
    // Taken off first, since `SeatOrWait` lists the customer again if no table suits.
    TakeFirst(WaitingForTableAvailablity);
    SeatOrWait();
}

void DineInCounter::SeatOrWait() {
    NpcController& customer = Head();
    customer.full = true;
    if (TableManager* table = TableFor(customer)) {
        StartRoutine(QueueRestart(table));
    } else {
        // `once` stays true here, so serving resumes only after this customer has been seated and
        // released.
        WaitingForTableAvailablity.emplace_back(customer);
        customer.ShowCanvas(Bubble::NoSeat);
    }
}

TableManager* DineInCounter::TableFor(const NpcController& customer) const {
    for (TableManager* table : cafeCounter->AvailableTablesForDinning) {
        // A whole-table customer passes over partly taken tables and may wait while single seats
        // are free.
        if (!customer.Kind().wholeTable || table->_currentSeatNo == 0) return table;
    }
    return nullptr;
}

Routine DineInCounter::QueueRestart(Handle<TableManager> table) {
    Head().HideCanvas();
    if (Head().Kind().paysAtCounter) TakePayment();
    co_await pace.afterPayment;
    co_await ReleasePosition(table);
}

Routine DineInCounter::ReleasePosition(Handle<TableManager> table) {
    Head().ReachedGoingTowardTable();
    Head().selectedTable = table;
    // Seats are reserved before the release beats begin, not when the customer walks off.
    table->ReserveSeats(Head().Kind().wholeTable ? table->_totalSeats : 1);
    return Release([](NpcController& customer) { customer.selectedTable->SendToChair(customer); });
}

}  // namespace brumvale
