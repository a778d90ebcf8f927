/*
 * Checks that a payment cut short at any write of the save file reads, after a restart, either as
 * not made or as made in full. Each entry of `kPayments` tells how to reach a state, how to pay
 * and which numbers to compare. The test first makes a payment with a fault handler that only
 * records the writes, then repeats it from a fresh save once per recorded write, with a handler
 * that throws there. A write is identified by its count alone, so a payment has to make the same
 * writes in the same order each time.
 */
#include <fmt/ranges.h>

#include "content/shop/Chain.h"
#include "content/shop/Shop.h"
#include "engine/Engine.h"
#include "engine/storage/SaveFile.h"
#include "game/core/RemoteConfig.h"
#include "game/customers/CafeCounter.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/TableManager.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/expansion/VaultManager.h"
#include "game/expansion/stations/UpgradeStation.h"
#include "game/expansion/stations/WorldToScreenCanvas.h"
#include "game/floor/MoneyStockPile.h"
#include "game/meta/UIManager.h"
#include "game/meta/prizes/DeliveryRewards.h"
#include "game/meta/race/Achievement.h"
#include "game/services/AdsHandler.h"
#include "game/staff/HRtrigger.h"
#include "game/staff/Officetrigger.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

using Save = SQLiteDatabaseManager;

// Declared ahead because the callbacks of `Payment` take the fixture by reference, while the
// fixture's own methods take a `Payment`.
class KillAtEveryWrite;

/// One way of paying for something, and what it pays and marks, as read from the save.
struct Payment {
    const char* name;
    // `Begin` hands this and the two amounts below to `BuyUpTo`, before the game is launched.
    AreaId built;
    int money = 0;
    int diamonds = 0;
    /// What comes before the payment and is not part of it.
    std::function<void(KillAtEveryWrite&)> setup;
    // Runs with the fault handler in place, so each write it causes may become a place to kill.
    std::function<void(KillAtEveryWrite&)> pay;
    /// Whatever a kill may leave must read as before the payment or as after it, never as a mixture.
    std::function<std::vector<int>()> ledger;
};

/// A payment as the game makes it, killed at each write of the save file in turn, and read back as a restart would.
class KillAtEveryWrite : public FloorFixture {
public:
    // How long the game plays on after a payment and again after a restart.
    static constexpr float kAfterwards = 2;

    using EngineFixture::Advance;
    using EngineFixture::AdvanceUntil;
    using EngineFixture::Step;
    using EngineFixture::wallClock;
    using FloorFixture::FillTable;
    using GameFixture::All;
    using GameFixture::First;
    using GameFixture::StandAt;
    using GameFixture::Tap;
    using GameFixture::WatchAd;

    // Brings the game to the same starting point however the previous payment or kill left it. It
    // must be called before a fault handler is set, as it launches the game anew and makes writes
    // of its own that are not part of the payment.
    void Begin(const Payment& payment) {
        // The old engine is let go before its folder is emptied, so that the next launch finds no
        // save from it.
        engine.reset();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) remove_all(entry.path());
        Relaunch();
        BuyUpTo(payment.built, payment.money, payment.diamonds);
        Launch();
        RemoteConfig::inGameAdTime = 1e6f;
        // An empty function would throw when called, and many payments have no setup.
        if (payment.setup) payment.setup(*this);
        Step();
    }

    // The time after the payment belongs to it: writes that come only then are recorded, and
    // killed at, like those made at once.
    void Pay(const Payment& payment) {
        payment.pay(*this);
        Advance(kAfterwards);
    }

    /// Once the restore has run: it completes what the marks say was paid for.
    std::vector<int> AfterARestart(const Payment& payment) {
        // The ledger is read after the wait and not straight after the restart, because the
        // restore may still be completing a payment.
        Restart();
        Advance(kAfterwards);
        return payment.ledger();
    }

    /// Taps an ad button and watches the ad to its end.
    void Watch(std::string_view button) {
        Tap(button);
        WatchAd();
    }

    static UpgradeStation& Station(std::string_view key) {
        for (UpgradeStation* station : All<UpgradeStation>()) {
            if (station->PlayerPrefKey == key) return *station;
        }
        // The result is a reference, so a wrong key cannot be answered with null; the exception
        // fails the test instead.
        throw std::invalid_argument("no such station");
    }

    static int Index(std::string_view key) { return Station(key)._upgradeTask->_unlockable->index; }

    /// Walks onto the desk of `Desk`, whose panel opens.
    template <class Desk>
    void OpenDesk() {
        StandAt(First<Desk>().Owner().Position());
        Advance(0.5f);
    }

    // Opens a station's panel by way of the button that its canvas shows when the player is near.
    // The player stands beside the canvas, 1.6 and 1.9 off along two axes, and the first wait
    // gives the button time to appear. The second wait lets the panel open, so that callers can
    // tap its buttons at once.
    void OpenStation(std::string_view key) {
        const UpgradeStation& station = Station(key);
        StandAt(station.worldToScreenCanvas->Owner().Position() + Vec3{-1.6f, 0, -1.9f});
        Advance(1.5f);
        Tap(*station.worldToScreenCanvas->instantiatedButton->GetAll<Button>().at(0));
        Advance(0.5f);
    }

    // The order is money, diamonds, stars, level. The ledgers are compared whole, so money that
    // arrives without its stars or its level counts as a mixture.
    static std::vector<int> Balances() { return {Save::Money(), Save::Diamond(), Save::Stars(), Save::CurrentLevel()}; }

    /// Balances and some preferences.
    static std::function<std::vector<int>()> BalancesAnd(std::vector<std::string> keys) {
        // The keys are moved into the closure because it outlives this call, being kept in
        // `kPayments`. A key that is not stored reads as -1, which keeps it apart from a stored 0.
        return [keys = std::move(keys)] {
            std::vector<int> ledger = Balances();
            for (const std::string& key : keys) ledger.push_back(Prefs().GetInt(key, -1));
            return ledger;
        };
    }
};

/// A station's model, with the rows it is bought under. `name` is its entry in the tuning.
std::vector<int> StationLedger(const char* name, const char* key) {
    // The index comes from the tuning, so no station has to be in the scene: for "machine_a" it is
    // the value at "stations.machine_a.index". The preference goes by the station's other name,
    // such as "DonutMachine0".
    const int index = ReadTuning("stations").Int(fmt::format("stations.{}.index", name));
    std::vector<int> ledger = KillAtEveryWrite::Balances();
    ledger.insert(ledger.end(), {static_cast<int>(Save::LoadIsPurchased(index)),
                                 static_cast<int>(Save::LoadExtraStar(index)), Prefs().GetInt(key, -1)});
    return ledger;
}

/// Money, and the uncollected tips of the first two tables.
std::vector<int> TipsLedger() {
    // The tips are listed beside the money and not added to it, so a tip that appears in a pile
    // changes the ledger.
    const TuningFile piles = ReadTuning("shop").Table("piles");
    return {Save::Money(), Save::GetStockPileAmount(piles.Int("table_a.index")),
            Save::GetStockPileAmount(piles.Int("table_b.index"))};
}

/// Money and stars held plus what has gone into the area: the same at every step of the purchase.
std::vector<int> AreaLedger(AreaId id) {
    // With a price of 100 of which 30 remain, `paid` is 70; a balance that went from 500 to 430
    // still gives 500.
    const Unlockable area = ReadAreaRecord(ReadTuning("shop"), id);
    const int bought = Save::LoadIsPurchased(area.index);
    const int paid = area.price - Save::LoadLandRemainingPrice(area.index, area.price);
    // The stars and diamonds that come with the area are taken off again once it is bought. Only
    // the last entry then differs between before and after, so a kill halfway through paying reads
    // as before, provided that no money is lost or counted twice.
    return {Save::Money() + paid, Save::Stars() - bought * area.stars_added, Save::Diamond() - bought * area.diamonds,
            bought};
}

/// What is in the donut counter's pile and on the balance, counted in money.
std::vector<int> PileLedger() {
    const TuningFile pile = ReadTuning("shop").Table("piles.donut_counter");
    const int waiting = Save::GetStockPileAmount(pile.Int("index"));
    // Collecting moves value from the pile to the balance and leaves the first entry the same: 7
    // waiting at a price of 5 count as 35 on either side. The second entry turns to 1 when the
    // pile is empty, so a pile collected in part still reads as before.
    return {Save::Money() + waiting * pile.Int("price"), static_cast<int>(waiting == 0)};
}

/// A station's special model bought by watching an ad; the ledger is the station's.
Payment SpecialByAd(const char* name, AreaId built, const char* station, const char* ledger) {
    // `station` is the key that finds the station and its preference, `ledger` its name in the
    // tuning. Both are captured as bare pointers, so they must be string literals or live as long
    // as the table does.
    return {name,
            built,
            0,
            0,
            {},
            [station](KillAtEveryWrite& test) {
                test.OpenStation(station);
                test.Watch("Special for ad");
            },
            [station, ledger] { return StationLedger(ledger, station); }};
}

// The fields are name, area, money, diamonds, setup, pay and ledger, and `{}` stands for no setup.
// The table is built before any game runs, so whatever needs `GameManager::instance` has to stay
// inside the callbacks. What a payment needs beforehand goes into setup, where its writes are
// neither recorded nor killed.
const Payment kPayments[] = {
    {"an area, step by step",
     AreaId::TableB,
     500,
     0,
     {},
     [](KillAtEveryWrite& test) {
         // The player ends up at the last area found on sale. The ledger looks at TableC, so that
         // has to be the one on sale once TableB is built.
         for (PurchaseAreaBehaviour* area : test.All<PurchaseAreaBehaviour>()) {
             if (area->IsOnSale()) test.StandAt(area->Owner().Position());
         }
         // The price goes in step by step while the player stands there, which gives kills between
         // two steps.
         test.Advance(3);
     },
     [] { return AreaLedger(AreaId::TableC); }},
    {"an upgrade for money",
     AreaId::Office,
     10'000,
     0,
     {},
     [](KillAtEveryWrite& test) {
         test.OpenDesk<HRtrigger>();
         test.Tap("Staff speed");
     },
     KillAtEveryWrite::BalancesAnd({"staff_speedLevel"})},
    {"an upgrade for an ad",
     AreaId::Office,
     0,
     0,
     {},
     [](KillAtEveryWrite& test) {
         test.OpenDesk<HRtrigger>();
         test.Watch("Staff capacity by ad");
     },
     KillAtEveryWrite::BalancesAnd({"staff_capacityLevel"})},
    {"a station's first model",
     AreaId::TableD,
     0,
     0,
     {},
     [](KillAtEveryWrite& test) { test.Station("DonutMachine0").Choose(0); },
     [] { return StationLedger("machine_a", "DonutMachine0"); }},
    {"a station's special for diamonds",
     AreaId::TableD,
     0,
     5,
     {},
     [](KillAtEveryWrite& test) {
         test.OpenStation("MainCounter");
         test.Tap("Special for diamonds");
     },
     [] { return StationLedger("counter", "MainCounter"); }},
    SpecialByAd("a station's special for an ad", AreaId::TableD, "SmallTable0", "table_a"),
    SpecialByAd("a machine's special for an ad", AreaId::TableD, "DonutMachine0", "machine_a"),
    SpecialByAd("the packing table's special for an ad", AreaId::DriveThru, "DriveThruPacking", "packing_table"),
    SpecialByAd("the window's special for an ad", AreaId::DriveThru, "DriveThru", "window"),
    {"the office's profit for an ad",
     AreaId::Office,
     0,
     0,
     {},
     [](KillAtEveryWrite& test) {
         test.OpenDesk<Officetrigger>();
         test.Watch("Profit by ad");
     },
     KillAtEveryWrite::BalancesAnd({"office_profitCount"})},
    {"a level and its reward",
     AreaId::TableB,
     0,
     0,
     {},
     [](KillAtEveryWrite&) { Save::SetStars(GameManager::instance->levelStars.at(Save::CurrentLevel())); },
     KillAtEveryWrite::Balances},
    {"a level's reward again for an ad", AreaId::TableB, 0, 0,
     [](KillAtEveryWrite&) { Save::SetStars(GameManager::instance->levelStars.at(Save::CurrentLevel())); },
     [](KillAtEveryWrite& test) { test.Watch("Double by ad"); }, KillAtEveryWrite::Balances},
    {"a shop offer for an ad",
     AreaId::DriveThru,
     0,
     0,
     {},
     [](KillAtEveryWrite& test) {
         test.Tap("Shop");
         test.Watch("Cash offer 2");
     },
     KillAtEveryWrite::Balances},
    {"the vault", AreaId::MachineB, 0, 0,
     [](KillAtEveryWrite& test) {
         // The models are chosen and given time to settle here, so that their writes do not mix
         // with those of the vault.
         for (UpgradeStation* station : test.All<UpgradeStation>()) {
             if (station->worldToScreenCanvas->IsLive()) station->Choose(0);
         }
         test.Advance(KillAtEveryWrite::kAfterwards);
     },
     [](KillAtEveryWrite& test) {
         // A failed assertion leaves only this lambda: `Pay` still advances and the test goes on
         // to read the ledger.
         ASSERT_TRUE(test.AdvanceUntil([] { return GameManager::instance->vaultManager->IsShown(); }, 7));
         test.StandAt(GameManager::instance->vaultManager->Owner().Position());
         test.Advance(1.2f);
         test.Watch("Claim vault");
     },
     KillAtEveryWrite::Balances},
    {"the rating",
     AreaId::TableB,
     0,
     0,
     {},
     [](KillAtEveryWrite& test) {
         test.Tap("Settings");
         test.Tap("Rate us");
     },
     KillAtEveryWrite::BalancesAnd({"RateUs"})},
    {"a step of the reward track",
     AreaId::DriveThru,
     0,
     0,
     {},
     [](KillAtEveryWrite& test) {
         test.Tap("Map");
         test.Tap("Join");
         test.Watch("Deliver");
     },
     KillAtEveryWrite::BalancesAnd({"DeliveryIndex"})},
    {"the wheel",
     AreaId::DriveThru,
     0,
     0,
     {},
     [](KillAtEveryWrite& test) {
         test.Tap("Wheel");
         test.Watch("Spin");
         // With the wait that `Pay` adds, 7 pass after the ad, so that a prize given only when the
         // wheel stops is still part of the payment.
         test.Advance(5);
     },
     KillAtEveryWrite::Balances},
    {"the race prize", AreaId::TableD, 0, 0,
     [](KillAtEveryWrite& test) {
         using namespace std::chrono_literals;
         test.Advance(8);
         for (int customer = 0; customer < 200; ++customer) GameManager::instance->achievement->AddPlayerScore();
         // Only the wall clock jumps by four hours and a second; the game itself plays just the
         // few seconds around it. All of this is setup, and the claim alone is the payment.
         test.wallClock.now += 4h + 1s;
         test.Advance(3);
     },
     [](KillAtEveryWrite& test) { test.Tap("Claim"); }, KillAtEveryWrite::BalancesAnd({"rewardClaimed"})},
    {"the ad break's money",
     AreaId::TableB,
     0,
     0,
     {},
     [](KillAtEveryWrite& test) {
         // The ad is requested directly, as this payment has no button to tap.
         AdsHandler::Request(RewardCode::AdBreak);
         test.WatchAd();
     },
     KillAtEveryWrite::Balances},
    {"a shop offer of diamonds for an ad",
     AreaId::DriveThru,
     0,
     0,
     {},
     [](KillAtEveryWrite& test) {
         test.Tap("Shop");
         test.Tap("Gems");
         test.Watch("Gems offer 1");
     },
     KillAtEveryWrite::Balances},
    {"a tip at a table", AreaId::TableB, 0, 0, [](KillAtEveryWrite& test) { test.FillTable(); },
     [](KillAtEveryWrite& test) {
         // Waits up to 60 for the customers seated in the setup to leave a dirty table, by which
         // time the tip should lie there.
         ASSERT_TRUE(test.AdvanceUntil([] { return !GameManager::instance->cafeCounter->DirtyTables.empty(); }, 60));
     },
     TipsLedger},
    {"a pile of money", AreaId::TableB, 0, 0,
     [](KillAtEveryWrite&) { GameManager::instance->queueCounter->_moneyStockPile->Credit(7); },
     [](KillAtEveryWrite& test) {
         test.StandAt(GameManager::instance->queueCounter->_moneyStockPile->Owner().Position());
         test.Advance(2);
     },
     PileLedger},
};

// For each payment, one recorded play gives the two readings allowed, and then one play per write
// checks that a kill there leads to one of them.
TEST_F(KillAtEveryWrite, PaysEachPaymentOnceOrNotAtAllAndLosesNothingPaidFor) {
    int kills = 0;
    for (const Payment& payment : kPayments) {
        SCOPED_TRACE(payment.name);
        Begin(payment);
        // Taken from the running game after its setup, while `after` is read from a restarted one.
        const std::vector<int> before = payment.ledger();
        // Each write, with what the ledger read in memory at that moment.
        std::vector<std::pair<std::string, std::vector<int>>> writes;
        // The ledger is read inside the handler, in the midst of saving, to learn which commit is
        // the first to find the payment complete in memory. The name is copied into a string, as
        // the view need not outlast the call.
        SaveFile::Current().SetFault([&](int, std::string_view what) { writes.emplace_back(what, payment.ledger()); });
        Pay(payment);
        const std::vector<int> after = AfterARestart(payment);
        // Without this, a payment that did nothing would pass at each kill, both readings being
        // the same.
        ASSERT_NE(before, after) << "nothing was paid";
        // The walk ends with the commit that brought the whole payment into the file.
        const auto committed = std::ranges::find(writes, std::pair<std::string, std::vector<int>>("commit", after));
        ASSERT_NE(committed, writes.end());

        // The commit itself is included: if it is at index 5, there are six kills, at 0 to 5.
        // Later writes are left out.
        for (int killedAt = 0; killedAt <= committed - writes.begin(); ++killedAt) {
            // Each kill starts from a fresh save, since the one before may have left the payment
            // made.
            Begin(payment);
            int write = 0;
            SaveFile::Current().SetFault([&](int, std::string_view) {
                // The count goes up at each write and equals `killedAt` once only, so this handler
                // throws a single time and lets later writes pass.
                if (write++ == killedAt) throw SaveFile::Crash{};
            });
            Pay(payment);
            ++kills;
            const std::vector<int> found = AfterARestart(payment);
            // Either reading will do at any write; what fails is a mixture, such as money gone
            // without the thing it bought.
            EXPECT_TRUE(found == before || found == after)
                << "killed at " << writes[killedAt].first << ", the save reads " << fmt::format("{}", found)
                << " where it read " << fmt::format("{}", before) << " before and " << fmt::format("{}", after)
                << " after";
        }
    }
    RecordProperty("kills", kills);
}

}  // namespace
}  // namespace brumvale
