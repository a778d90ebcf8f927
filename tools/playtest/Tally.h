#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace brumvale {

class DeliveryGuyController;
struct ShopView;
struct Summary;

/// Counts what a play-through served: the customers of each selling point, the riders and how many of them paid, and
/// the vault's offers.
class Tally {
public:
    explicit Tally(const ShopView& shop) : shop_(shop) {}

    /// Counts what has happened since the last look into `summary`. Looks must come often enough that no two
    /// customers leave one line between them.
    void Look(Summary& summary);

private:
    /// One selling point's line, whose head leaves it only once served.
    struct Line {
        std::string name;
        /// The customer at the head of the line, or null.
        std::function<const void*()> head;
        /// Whether the customer is still in the line.
        std::function<bool(const void*)> holds;
        const void* lastHead = nullptr;
    };

    void LookAtLines(Summary& summary);
    void LookAtRiders(Summary& summary);
    void LookAtVault(Summary& summary);

    const ShopView& shop_;
    std::vector<Line> lines_;
    Handle<DeliveryGuyController> rider_;
    bool riderCounted_ = false;
    bool vaultWasShown_ = false;
};

}  // namespace brumvale
