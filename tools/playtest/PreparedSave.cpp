/*
 * Writes progress straight into the save and the preferences, without playing for it. `BuyUpTo`
 * marks a run of areas as bought and derives level and stars from them. `BuyEverything` builds on
 * it and then replaces both figures, so its own writes have to come after that call.
 */
#include "playtest/PreparedSave.h"

#include "content/shop/Chain.h"
#include "content/shop/Shop.h"
#include "engine/core/Lists.h"
#include "game/core/GameConstants.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/expansion/stations/UpgradeStation.h"

namespace brumvale {
namespace {

/// The last area of each level.
constexpr AreaId kLevelEnds[] = {AreaId::TableB,     AreaId::HrDesk,       AreaId::Office,
                                 AreaId::SkinRoom,   AreaId::Sofa,         AreaId::BigTableB,
                                 AreaId::BackOffice, AreaId::PizzaCounter, AreaId::PizzaTableC};

}  // namespace

void BuyUpTo(AreaId last, int money, int diamonds) {
    using Save = SQLiteDatabaseManager;
    Save::Prepare();
    const TuningFile tuning = ReadTuning("shop");
    int stars = 0;
    // Goes through the areas in the order of `AreaId`, `last` included. The save knows an area by
    // `record.index`, not by the loop's counter.
    for (int area = 0; area <= static_cast<int>(last); ++area) {
        const Unlockable record = ReadAreaRecord(tuning, static_cast<AreaId>(area));
        Save::SaveIsPurchased(record.index, true);
        stars += record.stars_added;
    }
    // Counts the levels that are finished, which is the stored level, counted from 0. An area that
    // ends a level still belongs to it, so `HrDesk` does not count itself. `TableB` is the
    // exception: buying up to it already saves the level that follows.
    const auto level = std::ranges::count_if(
        kLevelEnds, [last](AreaId end) { return end < last || (end == last && end == AreaId::TableB); });
    Save::SetCurrentLevel(static_cast<int>(level));
    Save::SetStars(stars);
    Save::SetMoney(money);
    Save::SetDiamond(diamonds);
    for (const char* key :
         {"InitialMoneyCollected", "Pick up the donut", "Drop it on the counter", "Sell donut", "Clean Table",
          "callTutorialDone", "VipTutorialDone", "VeloggerTutorialDone", "DeliveryGuyTutorialDone"}) {
        GameConstants::MarkDone(key);
    }
}

void BuyEverything() {
    using Save = SQLiteDatabaseManager;
    constexpr int kHighestUpgrade = 5;
    constexpr int kPlenty = 500;
    // Money and diamonds are saved as 0 by the default arguments.
    BuyUpTo(static_cast<AreaId>(kAreaCount - 1));
    const std::vector<TuningFile> levels = ReadTuning("levels").Tables("levels");
    // One past the last index of the table. The stars come from its last entry and replace the sum
    // over the areas.
    Save::SetCurrentLevel(Count(levels));
    Save::SetStars(levels.back().Int("stars"));

    // A station needs three entries: the purchase and the extra star go by its index, the chosen
    // model by its preference key.
    for (const TuningFile& station : ReadTuning("stations").Subtables("stations")) {
        Save::SaveIsPurchased(station.Int("index"), true);
        Save::SaveExtraStar(station.Int("index"), true);
        Prefs().SetInt(station.String("key"), UpgradeStation::kSpecialModel);
    }
    for (const TuningFile& pile : ReadTuning("shop").Subtables("piles"))
        Save::SetStockPileAmount(pile.Int("index"), kPlenty);
    for (const char* key : {"staff_speedLevel", "staff_capacityLevel", "staff_employeeCount", "office_speedLevel",
                            "office_capacityLevel", "office_profitCount"}) {
        Prefs().SetInt(key, kHighestUpgrade);
    }
}

}  // namespace brumvale
