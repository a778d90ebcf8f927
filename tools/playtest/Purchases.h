#pragma once

#include "playtest/Errand.h"

namespace brumvale {

class Object;
class PurchaseAreaBehaviour;
class UpgradeRow;
class WorldToScreenCanvas;

/// Collecting money and spending it on areas, stations and upgrades.
class Purchases {
public:
    Purchases(const ShopView& shop, Moves& moves);

    void List(Errands& errands);

private:
    struct Upgrade {
        const UpgradeRow& row;
        const Object& desk;
    };

    Routine ChooseModel(const WorldToScreenCanvas* sign);
    Routine BuyUpgrade(const Upgrade* upgrade);
    const Upgrade* WantedUpgrade(const PurchaseAreaBehaviour* nextArea) const;

    const ShopView& shop_;
    Moves& moves_;
    /// The most useful first.
    std::vector<Upgrade> upgrades_;
};

}  // namespace brumvale
