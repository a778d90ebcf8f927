/*
 * Decides what the bot should spend or collect next and offers it as errands. `List` reads the
 * shop as it is now and adds entries with a name, a weight, a place and a function that starts the
 * routine, so listing moves nobody. Stations are offered on their own account; beyond them it is
 * one of three: the wanted upgrade, the area on sale, or piles to collect from. The routines walk,
 * wait and press through the shared `Moves`.
 */
#include "playtest/Purchases.h"

#include "content/shop/AreaId.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/expansion/stations/UpgradeStation.h"
#include "game/expansion/stations/WorldToScreenCanvas.h"
#include "game/floor/MoneyStockPile.h"
#include "game/staff/HRtrigger.h"
#include "game/staff/OfficeManager.h"
#include "game/staff/Officetrigger.h"
#include "game/staff/StaffUpgradeManager.h"
#include "playtest/Moves.h"

namespace brumvale {
namespace {

/// A pile is worth the walk for its own sake from here up.
constexpr float kTidySum = 400;
// The longest stay on an area's pad; it ends sooner once the area is no longer on sale.
constexpr float kPayingSeconds = 4;

// Money may take a moment to leave the pile once he has walked in, so he waits up to 0.3 seconds
// more. If the pile is empty by then, the wait has nothing left to do.
Routine Collect(Moves* moves, const MoneyStockPile* pile) {
    const Vec3 kStepBack{0, 0, -2};
    const Vec3 place = pile->Owner().Position();
    const Moves::Test collected = [pile] { return pile->TotalMoneyOnStockPile() == 0; };
    co_await moves->WalkInto(place, kStepBack, collected);
    co_await moves->Wait(0.3f, collected);
}

}  // namespace

// The order of this list is the order of preference, as `WantedUpgrade` takes the first that fits.
// The list is filled here and not changed afterwards: errands keep pointers into it, which growing
// it could invalidate.
Purchases::Purchases(const ShopView& shop, Moves& moves) : shop_(shop), moves_(moves) {
    const auto& staff = ShopView::Find<StaffUpgradeManager>();
    const auto& office = ShopView::Find<OfficeManager>();
    const Object& hrDesk = ShopView::Find<HRtrigger>().Owner();
    const Object& officeDesk = ShopView::Find<Officetrigger>().Owner();
    for (const Upgrade& upgrade : {Upgrade{office.third, officeDesk},
                                   {staff.third, hrDesk},
                                   {office.capacity, officeDesk},
                                   {staff.speed, hrDesk},
                                   {staff.capacity, hrDesk},
                                   {office.speed, officeDesk}}) {
        upgrades_.push_back(upgrade);
    }
}

void Purchases::List(Errands& errands) {
    for (const WorldToScreenCanvas* sign : shop_.stations) {
        if (!sign->arrow->IsActive() || sign->station->IsBought()) continue;
        errands.push_back({"station", kUrgent, sign->Owner().Position(), [=, this] { return ChooseModel(sign); }});
    }

    const PurchaseAreaBehaviour* area = shop_.AreaOnSale();
    // Stands in for a price when there is nothing to buy, so that money in hand does not seem to
    // suffice.
    const int unlimited = std::numeric_limits<int>::max();
    const int areaPrice = area ? area->_currentTask->remaningPrice : unlimited;
    const Upgrade* upgrade = WantedUpgrade(area);
    // A wanted upgrade goes before the area. If he cannot pay for it and watches no ads, he
    // collects for the upgrade, even if the area's remaining price is already covered.
    const int price = upgrade ? upgrade->row.NextCost() : areaPrice;
    const int money = SQLiteDatabaseManager::Money();

    // With ads the money does not matter, since `BuyUpgrade` then falls back on the ad button.
    if (upgrade && (money >= price || moves_.WatchesAds())) {
        errands.push_back({"upgrade", kUrgent, upgrade->desk.Position(), [=, this] { return BuyUpgrade(upgrade); }});
    } else if (area && money >= price) {
        const Vec3 pad = area->Owner().Position();
        errands.push_back({"area", kUrgent, pad, [=, this] {
                               return moves_.StandAt(pad, kPayingSeconds, [area] { return !area->IsOnSale(); });
                           }});
    } else {
        // With a price of 1000 and 700 in hand, 350 on the piles is within reach. Each pile with
        // money on it is then listed, and one worth 200 weighs half of `kUrgent`. Out of reach,
        // piles below 400 are left out and one worth 800 weighs 2. The difference is compared
        // because adding the money to a saturated pile total could overflow.
        const bool withinReach = shop_.MoneyOnPiles() >= price - money;
        for (const MoneyStockPile* pile : shop_.piles) {
            const auto worth = static_cast<float>(ShopView::Worth(*pile));
            if (worth == 0 || (!withinReach && worth < kTidySum)) continue;
            const float weight = worth / kTidySum * (withinReach ? kUrgent : 1);
            errands.push_back({"pile", weight, pile->Owner().Position(), [=, this] { return Collect(&moves_, pile); }});
        }
    }
}

// One upgrade goes with each new area, unless it is dearer than the area; in a complete shop, all that are left.
const Purchases::Upgrade* Purchases::WantedUpgrade(const PurchaseAreaBehaviour* nextArea) const {
    int bought = 0;
    for (const Upgrade& upgrade : upgrades_) bought += upgrade.row.Level();
    // For the area two places after `HrDesk`, an upgrade is due while fewer than two levels are
    // bought. Up to `HrDesk` itself the difference is 0 or less, so none is due.
    const bool due = nextArea ? bought < IndexOf(shop_.areas, nextArea) - static_cast<int>(AreaId::HrDesk)
                              : shop_.Built() == shop_.Buildable();
    // The cost is held against the area's full price, not what remains of it, so a part payment
    // does not rule an upgrade out.
    const auto wanted = std::ranges::find_if(upgrades_, [nextArea](const Upgrade& upgrade) {
        return upgrade.desk.IsActive() && !upgrade.row.IsAtMax() &&
               (!nextArea || upgrade.row.NextCost() <= nextArea->_currentTask->_unlockable->price);
    });
    return due && wanted != upgrades_.end() ? &*wanted : nullptr;
}

Routine Purchases::ChooseModel(const WorldToScreenCanvas* sign) {
    // Looked up afresh on each call, as `instantiatedButton` may still be null when the walk
    // begins.
    const auto button = [sign] {
        return sign->instantiatedButton ? sign->instantiatedButton->GetAll<Button>().front() : nullptr;
    };
    const Moves::Test inReach = [button] { return button() && button()->IsReachable(); };
    co_await moves_.WalkTo(sign->Owner().Position(), inReach);
    co_await moves_.Press(button());

    const bool affordable = SQLiteDatabaseManager::Diamond() >= sign->station->diamondsRequiredForUpgrade;
    // An ad goes before diamonds, even when there are enough of them. "Select 2" is left for when
    // neither will do.
    const std::string choice = moves_.WatchesAds() ? "Special for ad"
                               : affordable        ? "Special for diamonds"
                                                   : "Select 2";
    co_await moves_.Press(choice);
    co_await moves_.Settle();
}

Routine Purchases::BuyUpgrade(const Upgrade* upgrade) {
    const UpgradeRow& row = upgrade->row;
    // Into the room: a desk's spot lies before its desk, on the south side.
    const Vec3 kStepOff{0, 0, 2};
    const Moves::Test panelIsUp = [&row] { return row.upgradeButton->IsLive(); };
    // An ad closes the panel, and the player who watched it still stands at the desk.
    co_await moves_.WalkInto(upgrade->desk.Position(), kStepOff, panelIsUp);
    // The money is looked at again here, since it may have changed on the way to the desk.
    co_await moves_.Press(SQLiteDatabaseManager::Money() >= row.NextCost() ? row.upgradeButton : row.upgradeButtonAD);
    co_await moves_.Settle();
}

}  // namespace brumvale
