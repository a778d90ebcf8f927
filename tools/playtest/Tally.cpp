/*
 * Counts events by comparing the shop at one look with what was remembered from the look before.
 * Look runs three independent checks, on lines, riders and the vault, and each adds to the same
 * Summary. The remembered state lives in the Tally, so one Tally belongs with one Summary for the
 * whole play-through.
 */
#include "playtest/Tally.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/delivery/DeliveryGuyController.h"
#include "game/customers/drivethru/DriveThruManager.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"
#include "game/expansion/VaultManager.h"
#include "game/floor/kitchen/PickUpStackCounter.h"
#include "playtest/ShopView.h"
#include "playtest/Summary.h"

namespace brumvale {
namespace {

/// A line that is not built yet is null.
template <class Queue>
const void* Front(const Queue* queue) {
    return !queue || queue->empty() ? nullptr : queue->front().Get();
}

// Compares addresses only, so a customer that has since been destroyed can be asked about.
template <class Queue>
bool Holds(const Queue* queue, const void* customer) {
    return queue && std::ranges::any_of(*queue, [customer](const auto& each) { return each.Get() == customer; });
}

}  // namespace

void Tally::Look(Summary& summary) {
    LookAtLines(summary);
    LookAtRiders(summary);
    LookAtVault(summary);
}

void Tally::LookAtLines(Summary& summary) {
    // The first look fills lines_ and summary.served in the same order, and the loop below relies
    // on index i meaning the same point in both.
    if (lines_.empty()) {
        const GameManager& game = *GameManager::instance;
        // Keeps the function, not the queue, so every look asks again; the drive-thru gives null
        // until its manager exists.
        const auto line = [this](std::string name, auto queueOf) {
            lines_.push_back({std::move(name), [queueOf] { return Front(queueOf()); },
                              [queueOf](const void* customer) { return Holds(queueOf(), customer); }});
        };
        line("donut_counter", [&game] { return &game.queueCounter->QueueLine; });
        line("pizza_counter", [&game] { return &game.pizzaCafeCounter->pizzaQueueCounter->QueueLine; });
        line("take_away", [&game] { return &game.pickUpStackCounter->pickUpQueueCounter->QueueLine; });
        line("drive_thru", [] {
            const DriveThruManager* window = DriveThruManager::instance.Get();
            return window ? &window->DriveThruQueueLine : nullptr;
        });
        for (const Line& each : lines_) summary.served.emplace_back(each.name, 0);
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        // If A led and the line is now B, C, then A was served and B becomes the head. A former
        // head that is still somewhere in the line is not counted.
        if (line.lastHead && !line.holds(line.lastHead)) ++summary.served[i].second;
        line.lastHead = line.head();
    }
}

void Tally::LookAtRiders(Summary& summary) {
    // The comparison with rider_ counts a rider once, however many looks find it waiting.
    if (DeliveryGuyController* waiting = shop_.WaitingRider(); waiting && waiting != rider_) {
        rider_ = waiting;
        riderCounted_ = false;
        ++summary.riders;
    }
    // The order is judged once, at the first look after the waiting ends: nothing left to deliver
    // means paid.
    if (rider_ && !riderCounted_ && !rider_->isWaiting()) {
        riderCounted_ = true;
        if (rider_->TotalDonutRequired <= 0) ++summary.ridersPaid;
    }
}

void Tally::LookAtVault(Summary& summary) {
    const VaultManager* vault = GameManager::instance->vaultManager;
    const bool shown = vault && vault->IsShown();
    // Only the change from hidden to shown counts, so an offer that stays up for many looks is one
    // offer.
    if (shown && !vaultWasShown_) ++summary.vaultOffers;
    vaultWasShown_ = shown;
}

}  // namespace brumvale
