#include <SQLiteCpp/Database.h>
#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/mman.h>
#include <sys/wait.h>

#include "engine/storage/SaveFile.h"
#include "game/core/OldPreferences.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/expansion/stations/UpgradeStation.h"
#include "game/expansion/stations/WorldToScreenCanvas.h"
#include "game/staff/UpgradePanel.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace brumvale {
namespace {

using Save = SQLiteDatabaseManager;

/// What the player owns, as a running game sees it.
struct Holdings {
    int built = 0;
    int specials = 0;
    int upgrades = 0;
    /// Money that has gone into areas, finished or not.
    int paid = 0;
};

class LongKillTest : public testing::Test {
protected:
    LongKillTest()
        : seen(*static_cast<Holdings*>(
              mmap(nullptr, sizeof(Holdings), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {}
    ~LongKillTest() override { munmap(&seen, sizeof(Holdings)); }

    PlaytestOptions Options(int seed) const {
        return {.data = data.Path(),
                .seed = static_cast<std::uint64_t>(seed),
                .fps = 30,
                .goal = PlaytestOptions::Goal::Complete};
    }

    static Holdings Take(const ShopView& shop, const std::vector<UpgradePanel*>& desks) {
        Holdings holdings{.built = shop.Built()};
        for (const auto* sign : shop.stations)
            holdings.specials += Save::LoadExtraStar(sign->station->_upgradeTask->_unlockable->index);
        for (const UpgradePanel* desk : desks)
            holdings.upgrades += desk->speedLevel() + desk->capacityLevel() + desk->third.Level();
        for (const PurchaseAreaBehaviour* area : shop.areas) {
            const Unlockable& record = *area->_currentTask->_unlockable;
            holdings.paid += record.price - Save::LoadLandRemainingPrice(record.index, record.price);
        }
        return holdings;
    }

    /// Has the kernel kill this process, wherever it is by then.
    static void DieIn(int microseconds) {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        timer_t timer{};
        constexpr long kNanosecondsPerSecond = 1'000'000'000;
        const long nanoseconds = (microseconds + 1) * 1000L;
        const itimerspec when{{}, {nanoseconds / kNanosecondsPerSecond, nanoseconds % kNanosecondsPerSecond}};
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
            _exit(EXIT_FAILURE);
    }

    /// The child's part. Purchases are over in moments, so most deaths are timed from the start of one.
    [[noreturn]] void PlayUntilKilled(int round) {
        RandomSequence dice(round);
        if (round % 10 == 0) DieIn(dice.Range(0, 60'000));
        std::ostringstream report;
        Playtest run(Options(round), report);
        run.Run([&] { return !run.Shop().IsLoading(); });
        if (round % 10 == 1) DieIn(dice.Range(0, 60'000));

        const auto desks = Scene::Root().GetAll<UpgradePanel>();
        int wallet = 0;
        bool spent = false;
        const Summary summary = run.Run([&] {
            const int before = std::exchange(wallet, Save::Money() + Save::Diamond());
            spent |= wallet < before || run.Shop().Built() != seen.built;
            // Once in the file: a frame that found it busy writes its changes with a next.
            if (spent && !SaveFile::Current().Pending()) {
                spent = false;
                seen = Take(run.Shop(), desks);
                DieIn(dice.Range(0, dice.Range(0, 6000)));
            }
            return false;
        });
        if (summary.Passed()) raise(SIGKILL);
        _exit(EXIT_FAILURE);
    }

    /// The preferences in the save file, as another program reads them.
    std::map<std::string, nlohmann::json> Stored() const {
        std::map<std::string, nlohmann::json> stored;
        SQLite::Database file(data.Path() / "GameDatabase.db", SQLite::OPEN_READONLY);
        SQLite::Statement query(file, "SELECT Key, Value FROM Preferences");
        while (query.executeStep()) {
            const SQLite::Column value = query.getColumn(1);
            stored[query.getColumn(0).getString()] = value.isInteger() ? nlohmann::json(value.getInt())
                                                     : value.isFloat() ? nlohmann::json(value.getDouble())
                                                                       : nlohmann::json(value.getString());
        }
        return stored;
    }

    /// Turns the save into one of the game that kept its preferences in a file of their own, and returns them.
    std::map<std::string, nlohmann::json> MakeOld() {
        const std::map<std::string, nlohmann::json> old = Stored();
        SQLite::Database(data.Path() / "GameDatabase.db", SQLite::OPEN_READWRITE).exec("DROP TABLE Preferences");
        std::ofstream(data.Path() / kOldPreferencesFile) << nlohmann::json(old).dump();
        return old;
    }

    void ExpectNothingLost() {
        SQLite::Database file(data.Path() / "GameDatabase.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        ASSERT_EQ(file.execAndGet("PRAGMA integrity_check").getString(), "ok");

        std::ostringstream report;
        Playtest run(Options(0), report);
        ASSERT_EQ(run.Run([&] { return !run.Shop().IsLoading(); }).exceptions, 0);
        const Holdings found = Take(run.Shop(), Scene::Root().GetAll<UpgradePanel>());
        EXPECT_GE(found.built, seen.built);
        EXPECT_GE(found.specials, seen.specials);
        EXPECT_GE(found.upgrades, seen.upgrades);
        EXPECT_GE(found.paid, seen.paid);
        seen = found;

        int stars = 0;
        for (const CurrentTask* task : Scene::Root().GetAll<CurrentTask>()) {
            if (Save::LoadIsPurchased(task->_unlockable->index)) stars += task->_unlockable->stars_added;
        }
        EXPECT_EQ(Save::Stars(), stars);
    }

    TempFolder data;
    /// Shared with the child, which keeps it up to date until it dies.
    Holdings& seen;
};

TEST_F(LongKillTest, AHundredKillsLoseNothingAndTheShopCanStillBeCompleted) {
    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(round);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ExpectNothingLost();
    }
    RecordProperty("built_while_being_killed", seen.built);
    EXPECT_GT(seen.built, 20);

    std::ostringstream report;
    EXPECT_TRUE(Playtest(Options(0), report).Run().Passed()) << report.str();
}

// The first start of an older save takes its preferences file over; a kill at any moment of it, and a start after,
// must leave the save holding every key of that file: the paid upgrades, the chosen models, the tutorial's marks.
TEST_F(LongKillTest, AKillDuringTheFirstStartOfAnOlderSaveLosesNoKeyOfItsPreferencesFile) {
    {
        std::ostringstream report;
        PlaytestOptions options = Options(3);
        options.goal = PlaytestOptions::Goal::Level;
        options.level = 5;
        ASSERT_TRUE(Playtest(options, report).Run().reached) << report.str();
    }
    const std::map<std::string, nlohmann::json> old = MakeOld();
    ASSERT_GT(old.size(), 40u);
    const TempFolder original;
    std::filesystem::copy(data.Path(), original.Path(), std::filesystem::copy_options::recursive);

    for (const int ms : {0, 10, 20, 30, 40, 50, 75, 100, 300, 1000}) {
        SCOPED_TRACE(fmt::format("killed {} ms into the first start", ms));
        std::filesystem::remove_all(data.Path());
        std::filesystem::copy(original.Path(), data.Path(), std::filesystem::copy_options::recursive);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DieIn(ms * 1000);
            std::ostringstream report;
            Playtest(Options(ms), report).Run();
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        {
            std::ostringstream report;
            PlaytestOptions again = Options(ms + 1);
            again.goal = PlaytestOptions::Goal::None;
            again.minutes = 0.05;
            Playtest(again, report).Run();
        }
        const std::map<std::string, nlohmann::json> stored = Stored();
        for (const auto& [key, value] : old) {
            const auto found = stored.find(key);
            ASSERT_NE(found, stored.end()) << key;
            // What was bought or done is never undone; the race, the dates and the models move on with play.
            if (key.starts_with("staff_") || key.starts_with("office_") || key.find("Done") != std::string::npos) {
                EXPECT_GE(found->second.get<int>(), value.get<int>()) << key;
            }
        }
        EXPECT_FALSE(std::filesystem::exists(data.Path() / kOldPreferencesFile));
    }
}

}  // namespace
}  // namespace brumvale
