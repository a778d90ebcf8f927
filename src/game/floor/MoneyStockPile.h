#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"
#include "engine/ui/Text.h"

namespace brumvale {

/// The money beside a selling point. It counts sold units, shows bills for them, and pays out to the player.
class MoneyStockPile : public Component {
public:
    /// Shows bills for `amount` units and stores `donutsSold`, to which the seller has already added.
    void EarnedMoney(int amount);

    /// A sale in one move: adds `units` to the count and shows bills for `shownUnits`.
    void Credit(int units, int shownUnits);
    void Credit(int units) { Credit(units, units); }

    /// Forgets whatever an earlier run left, and holds `units` in its place.
    void Seed(int units, int shownUnits);

    int TotalMoneyOnStockPile() const { return billCount; }
    /// What a collection would pay now.
    int Worth() const;

    /// Sold units of any kind that have not been collected.
    int donutsSold = 0;
    int perDonutPrice = 5;
    /// The key of the pile's saved row.
    int prefIndex = -1;
    Prefab StockPileLayerPrefab;
    Prefab Dollar;
    Wired<Object> MoneyInstanterPos;
    float pileDistance = 0.177f;
    /// A pile is never drawn taller than a person, so that it hides nobody: more bills are counted, and its tag shows
    /// what it is worth.
    int mostLayersShown = 10;
    /// Stands over a pile that has more bills than it shows, and tells what it is worth. Optional.
    Handle<Object> totalTag;
    Handle<Text> totalText;

private:
    void Awake() override;
    void Start() override { StartRoutine(Restore()); }
    void OnTriggerEnter(Object& other) override;

    Routine Restore();
    Routine Collect();
    int BillsPerUnit() const;
    void AddBills(int bills);
    void AddLayer();
    void TossBillOnTop();
    /// Sends copies of the top bills there, for the layers are about to go.
    void FlyBillsTo(const Vec3& place) const;
    void ClearBills();
    void ShowTotal();
    void StorePendingCount() const;

    Handles<Object> StockPileList;
    Handles<Object> DollarSpotsTotal;
    int billCount = 0;
    /// The earlier run's units, which stay in the saved count until the restore adds them to `donutsSold`.
    int carriedOver = 0;
    /// Restored units whose bills are still to appear.
    int unshown = 0;
    bool once = true;
};

}  // namespace brumvale
