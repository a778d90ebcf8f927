#pragma once

#include <functional>

#include "engine/core/Lists.h"
#include "game/customers/QueueingCustomer.h"
#include "game/customers/SellingPoint.h"
#include "game/floor/MoneyStockPile.h"

namespace brumvale {

/// A selling point with a line of customers: what the donut, pizza and take-away counters have in common.
template <std::derived_from<QueueingCustomer> Customer>
class LineCounter : public SellingPoint {
public:
    /// Makes a customer with its order. `batchIndex` is its place in a batch, or `kNotInBatch`.
    using CustomerMaker = std::function<Customer&(int batchIndex)>;
    static constexpr int kNotInBatch = -1;

    /// Keeps the line filled for good: a whole batch whenever it is empty, else one more whenever there is room.
    Routine FillLine(int batchSize, Seconds interval, bool restAfterBatch, CustomerMaker makeCustomer) {
        while (true) {
            if (QueueLine.empty()) {
                for (int i = 0; i < std::min(batchSize, Count(BuyerLinePos)); ++i) {
                    if (i > 0) co_await interval;
                    Enqueue(makeCustomer(i), Count(QueueLine));
                }
                if (restAfterBatch) co_await interval;
            } else if (!Head().isReceivingCall) {
                const int slot = GetQueueTargetPoint(QueueLine.back()->Target()) + 1;
                if (slot < Count(BuyerLinePos)) Enqueue(makeCustomer(kNotInBatch), slot);
            }
            co_await interval;
        }
    }

    Customer& Head() const { return *QueueLine.at(0); }

    /// The slots; the first is at the counter.
    Handles<Object> BuyerLinePos;
    /// Front first: the customer at index k belongs at slot k.
    Handles<Customer> QueueLine;

protected:
    using SendOff = std::function<void(Customer&)>;

    static constexpr float kRingSeconds = 0.3f;
    static constexpr Seconds kBeforeHandOver{0.1f};

    void Start() override {
        constexpr float kLineStep = 0.25f;
        InvokeRepeating(&LineCounter::ReleasePositionStep4, kLineStep, kLineStep);
    }

    /// The line step: everyone ahead of a caller moves up to the slot of their place in the line.
    virtual void ReleasePositionStep4() {
        for (int k = 0, caller = CallerIndex(); k < caller; ++k) {
            if (QueueLine[k]->Target() != BuyerLinePos.at(k)) SendToSlot(k);
        }
    }

    /// The place of the first customer on the phone, or the length of the line.
    int CallerIndex() const {
        return static_cast<int>(
            std::ranges::find_if(QueueLine, [](const auto& customer) { return customer->isReceivingCall; }) -
            QueueLine.begin());
    }

    void SendToSlot(int k) {
        QueueLine[k]->WalkTo(*BuyerLinePos.at(k));
        QueueLine[k]->HideCanvas();
    }

    /// Adds an item that has reached the head to its order, and tells whether that part of the order is complete.
    bool Receive(const Product& product, Object& item) {
        const auto order = Head().OrderOf(product);
        order.inHand.emplace_back(item);
        if (order.Missing() < 0) {
            TakeLast(order.inHand)->Destroy();
            --_moneyStockPile->donutsSold;
        }
        return order.Missing() == 0;
    }

    /// The head pays for everything it ordered.
    void TakePayment() {
        _moneyStockPile->Credit(Head().initialDonutRequirement + Head().initialPizzaRequirement);
        ScoreSale();
    }

    /// Lets the head go, in three beats; `sendOff` tells it where to.
    Routine Release(SendOff sendOff) {
        constexpr Seconds kBeat{0.1f};
        constexpr Seconds kBeforeNextCustomer{0.15f};
        inReleasePosition = true;
        co_await kBeat;
        ReleasePositionStep2();
        co_await kBeat;
        ReleasePositionStep3(sendOff);
        co_await kBeforeNextCustomer;
        FinishReleasePosition();
    }

    /// Busy with a serve step, or with the payment and release of the head.
    bool once = false;
    bool inReleasePosition = false;

private:
    void ReleasePositionStep2() const { Head().mNpcAnimationController->PlayIdleAnimation(); }

    void ReleasePositionStep3(const SendOff& sendOff) {
        sendOff(Head());
        TakeFirst(QueueLine)->HideCanvas();
    }

    void FinishReleasePosition() { inReleasePosition = once = false; }

    int GetQueueTargetPoint(const Object* target) const { return IndexOf(BuyerLinePos, target); }

    void Enqueue(Customer& customer, int slot) {
        QueueLine.emplace_back(customer);
        customer.WalkTo(*BuyerLinePos.at(slot));
    }
};

}  // namespace brumvale
