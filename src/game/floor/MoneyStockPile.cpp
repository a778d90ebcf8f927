/*
 * Counts sold units, draws them as layers of bills and pays them out when the player walks in.
 * Sales arrive through Credit, or through EarnedMoney once donutsSold has been raised; either way
 * bills are added and the count is saved. Worth depends on donutsSold, while billCount decides
 * what is drawn and whether there is anything to collect. Awake must read the saved count before
 * the first sale writes over it; Restore merges it in later.
 */
#include "game/floor/MoneyStockPile.h"

#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/core/Saturate.h"
#include "game/core/Tags.h"
#include "game/floor/MoneyCollect.h"
#include "game/floor/StockPileLayer.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {
namespace {

/// A pile this high takes no more bills.
constexpr int kFullPile = 416;
/// The sale that fills a pile may overshoot, but a huge restored count must not build a tower without end.
constexpr int kMostBills = 448;
/// Of a larger heap, the layers at the bottom are simply there.
constexpr int kMostBillsInTheAir = 32;
constexpr int kFirstShortened = 1000;
constexpr float kBillHopHeight = 2;
constexpr float kBillHopSeconds = 0.3f;
/// On a collection the top bills fly to the player, one after another.
constexpr int kFlyingBills = 12;
constexpr float kFlightHeight = 1.5f;
constexpr float kFlightSeconds = 0.35f;
constexpr float kBetweenFlights = 0.03f;

constexpr Seconds kBeforeRestore{13};
constexpr Seconds kBeforeRestoredBills{1};
constexpr Seconds kCollectDelay{0.2f};
constexpr Seconds kRearmDelay{0.1f};

Tween& Hop(Object& bill, const Vec3& localTarget) {
    return Tween::JumpLocal(bill, localTarget, kBillHopHeight, kBillHopSeconds).Eased(Ease::Flash);
}

}  // namespace

void MoneyStockPile::Awake() {
    carriedOver = SQLiteDatabaseManager::GetStockPileAmount(prefIndex);
}

Routine MoneyStockPile::Restore() {
    co_await kBeforeRestore;
    // The saved count is donutsSold plus carriedOver, and moving units from one to the other
    // leaves that sum unchanged. With 40 carried over and 3 sold meanwhile, 43 is stored before
    // and after.
    unshown = std::exchange(carriedOver, 0);
    donutsSold = SaturatingAdd(donutsSold, unshown);
    co_await kBeforeRestoredBills;
    // A collection during the last wait has already paid these units and set unshown to 0, so no
    // bills appear for them.
    EarnedMoney(std::exchange(unshown, 0));
}

void MoneyStockPile::Credit(int units, int shownUnits) {
    donutsSold = SaturatingAdd(donutsSold, units);
    EarnedMoney(shownUnits);
}

void MoneyStockPile::Seed(int units, int shownUnits) {
    donutsSold = carriedOver = unshown = 0;
    Credit(units, shownUnits);
}

void MoneyStockPile::EarnedMoney(int amount) {
    if (billCount < kFullPile) {
        // The product is taken in 64 bits, and the batch is cut to the room left below kMostBills:
        // at 415 bills, at most 33 more are added.
        AddBills(std::min(Saturate(std::int64_t{amount} * BillsPerUnit()), kMostBills - billCount));
    } else if (amount > 0) {
        TossBillOnTop();
    }
    ShowTotal();
    StorePendingCount();
}

void MoneyStockPile::OnTriggerEnter(Object& other) {
    if (other.HasTag(Tags::Player) && once && billCount > 0) StartRoutine(Collect());
}

/// Pays the pile out to the player. Sales made during the first wait are paid too.
Routine MoneyStockPile::Collect() {
    GameManager& game = *GameManager::instance;
    once = false;
    game.tutorial->FirstMoneyCollected();
    co_await kCollectDelay;

    game.moneyCollectObject->ShowCashAnimation();
    FlyBillsTo(game.moneyCollectObject->Owner().Position());
    ClearBills();
    SQLiteDatabaseManager::Atomically([&] {
        // Worth reads donutsSold, so the money is added before the count is zeroed. Units still in
        // carriedOver are not paid here and stay in the stored count.
        SQLiteDatabaseManager::AddMoney(Worth());
        donutsSold = unshown = 0;
        StorePendingCount();
    });

    co_await kRearmDelay;
    once = true;
}

int MoneyStockPile::BillsPerUnit() const {
    constexpr int kDearUnit = 6;
    constexpr int kSmallBill = 2;
    constexpr int kLargeBill = 4;
    // Integer division: a price of 5 gives 2 bills, 6 gives 1 and 20 gives 5. A price of 1 would
    // give 0 and is raised to 1.
    return std::max(1, perDonutPrice / (perDonutPrice < kDearUnit ? kSmallBill : kLargeBill));
}

void MoneyStockPile::AddBills(int bills) {
    constexpr int kLayer = StockPileLayer::kSpots;
    const int total = billCount + bills;
    for (const int shown = std::min(total, mostLayersShown * kLayer); billCount < shown;) {
        if (billCount % kLayer == 0) AddLayer();
        // When an empty pile grows to 80 shown bills, the six layers that start at 0 to 40 are
        // laid as blocks, and the last 32 bills hop in.
        if (billCount % kLayer == 0 && shown - billCount > kMostBillsInTheAir) {
            billCount += kLayer;
            StockPileList.back()->Get<StockPileLayer>()->Bury();
        } else {
            Hop(Dollar.Instantiate(MoneyInstanterPos->Position(), kNoRotation, DollarSpotsTotal.at(billCount++)), {});
        }
        if (billCount % kLayer == 0 && Count(StockPileList) > 1) {
            // The layer beneath turns into a block only after the bill that filled this one has
            // had time to land.
            StockPileList.end()[-2]->Get<StockPileLayer>()->Invoke(&StockPileLayer::Bury, kBillHopSeconds);
        }
    }
    if (billCount < total) {
        billCount = total;
        TossBillOnTop();
    }
    ShowTotal();
}

void MoneyStockPile::AddLayer() {
    Object& layer = StockPileLayerPrefab.InstantiateUnder(Owner());
    layer.SetLocalPosition(kUp * (pileDistance * Count(StockPileList)));
    StockPileList.emplace_back(layer);
    std::ranges::copy(layer.Get<StockPileLayer>()->DollarSpots, std::back_inserter(DollarSpotsTotal));
}

void MoneyStockPile::TossBillOnTop() {
    // The top layer is full, and the only one that is never buried.
    Object& bill = Dollar.Instantiate(MoneyInstanterPos->Position(), kNoRotation, DollarSpotsTotal.back());
    Hop(bill, {}).OnComplete([&bill] { bill.Destroy(); });
}

void MoneyStockPile::FlyBillsTo(const Vec3& place) const {
    int flown = 0;
    for (auto spot = DollarSpotsTotal.rbegin(); spot != DollarSpotsTotal.rend() && flown < kFlyingBills; ++spot) {
        // Spots of a buried layer are gone, and the top layer may be partly empty; neither uses up
        // a flight.
        if (!*spot || (*spot)->ChildCount() == 0) continue;
        Object& bill = Dollar.Instantiate((*spot)->Position(), (*spot)->Rotation());
        Tween::Jump(bill, place, kFlightHeight, kFlightSeconds)
            .Delay(kBetweenFlights * static_cast<float>(flown++))
            .OnComplete([&bill] { bill.Destroy(); });
    }
}

void MoneyStockPile::ClearBills() {
    for (const auto& layer : StockPileList) layer->Destroy();
    StockPileList.clear();
    DollarSpotsTotal.clear();
    billCount = 0;
    ShowTotal();
}

void MoneyStockPile::ShowTotal() {
    if (!totalTag) return;
    totalTag->SetActive(billCount > mostLayersShown * StockPileLayer::kSpots);
    if (totalTag->IsActiveSelf()) totalText->SetText(ShortMoneyText(Worth(), kFirstShortened));
}

int MoneyStockPile::Worth() const {
    // extraProfit is read at the time of the call, so a change also applies to units sold earlier.
    return Saturate(std::int64_t{donutsSold} * (perDonutPrice + GameManager::instance->extraProfit));
}

void MoneyStockPile::StorePendingCount() const {
    SQLiteDatabaseManager::SetStockPileAmount(prefIndex, SaturatingAdd(donutsSold, carriedOver));
}

}  // namespace brumvale
