#include <SQLiteCpp/SQLiteCpp.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Waits.h"
#include "game/core/GameConstants.h"
#include "game/core/OldPreferences.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/core/SaveRecords.h"
#include "support/EngineFixture.h"
#include "support/FaultyDisk.h"

namespace brumvale {
namespace {

using Save = SQLiteDatabaseManager;
using Call = FaultyDisk::Call;

/// What the save holds that the session below touches, in the file or in play.
struct Holding {
    TableRow player;
    std::map<std::int32_t, TableRow> areas;
    std::map<std::string, PreferenceValue> values;

    bool operator==(const Holding&) const = default;

    /// Each payment took from the money exactly what it put into its area.
    bool PaidOnce() const {
        if (player.empty()) return areas.empty();
        int paid = 0;
        for (const auto& [index, area] : areas) paid += PriceOf(index) - area[2];
        const auto granted = values.find(kGranted);
        return player[2] + paid == (granted == values.end() ? 0 : std::get<int>(granted->second));
    }

    static int PriceOf(std::int32_t index) { return kStep * (index + 2); }

    static constexpr const char* kGranted = "dollar";
    static constexpr int kStep = 5;
};

std::ostream& operator<<(std::ostream& out, const Holding& holding) {
    out << "money " << (holding.player.size() > 2 ? holding.player[2] : -1) << ", areas";
    for (const auto& [index, area] : holding.areas) out << ' ' << index << ':' << area[2] << '/' << area[3];
    out << ", values";
    for (const auto& [key, value] : holding.values) {
        out << ' ' << key << '=';
        std::visit([&](const auto& v) { out << v; }, value);
    }
    return out;
}

/// A short life of a save, walked with a disk that fails at every call of each kind in turn: a new save that pays for
/// areas, then the same save as an older game left it, with its preferences in their old file, which it imports and
/// pays on. The disk fails from the Nth call of one kind until a few frames later. At the end of every frame the file
/// holds each payment whole or not at all; whenever no failure is reported it holds what play holds; and a few frames
/// after the disk heals it does so again.
class FaultWalk : public EngineFixture {
protected:
    static constexpr int kAreas = 3;
    static constexpr int kFramesPerSession = 6;
    static constexpr int kFailingFrames = 3;
    static constexpr int kHealingFrames = 2;
    static constexpr int kQuietBusyFrames = 3;
    /// Far more frames of the walk than the checkpointer's thread takes to give up a file that another program held.
    static constexpr int kMostDeferredFrames = 5000;
    /// Short enough for the log to be copied back and started afresh several times in one life.
    static constexpr LogLimits kLogLimits{.copyFrom = 4, .most = 8};

    ~FaultWalk() override { engine.reset(); }

    /// Plays the whole life once; returns whether the disk failed at all.
    bool Live(Call call, int nth, bool once) {
        SCOPED_TRACE(fmt::format("{} {} call {}", FaultyDisk::Name(call), once ? "at" : "from", nth));
        engine.reset();
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        WriteOldPreferences({{"soundVolume", 0.0f}, {"Sell donut", 1}});
        once ? disk.FailOnce(call, nth) : disk.FailFrom(call, nth);
        moved.clear();
        calling = call;
        busyInARow = 0;
        failingFrames = 0;
        healedFrames = -1;

        if (!Session(true)) return true;
        MovePreferencesToTheirOldFile();
        if (!Session(false)) return true;
        // However the disk failed, it has healed by now: what play holds is in the file.
        if (healedFrames < 0) {
            disk.Heal();
            healedFrames = 0;
        }
        while (healedFrames < kHealingFrames) Frame();
        const Holding held = Held();
        if (const auto read = Read()) {
            EXPECT_EQ(*read, held);
        } else {
            EXPECT_TRUE(KeepsLocks()) << "the disk has healed, so the file must be readable again";
        }
        engine.reset();
        EXPECT_EQ(ReadNow(), held);
        EXPECT_EQ(Check(), "ok");
        Relaunch();
        if (!SaveFile::Current().Refusal()) {
            Save::Prepare();
            EXPECT_EQ(Held(), held) << "the next session reads what the last one held";
        }
        return disk.Failed() > 0;
    }

    /// Tells whether the save could be opened.
    bool Session(bool grant) {
        Relaunch();
        ImportOldPreferences(SaveFile::Current(), data.Path());
        SaveFile::Current().SetLogLimits(logLimits);
        // As the loading screen does, a save that cannot be opened now is tried again until it can.
        while (!Prepared()) {
            SaveFile& save = SaveFile::Current();
            if (disk.Stopped()) return true;
            if (!save.MayOpenLater() || healedFrames >= kHealingFrames) {
                ADD_FAILURE() << "refused as damaged, or after the disk healed: " << save.Refusal().value_or("");
                return false;
            }
            Frame();
            save.Reopen();
            ImportOldPreferences(save, data.Path());
        }
        if (grant) {
            Save::Atomically([] {
                Save::AddMoney(100);
                Prefs().SetInt(Holding::kGranted, Prefs().GetInt(Holding::kGranted) + 100);
            });
        }
        for (int frame = 0; frame < kFramesPerSession; ++frame) {
            Pay();
            GameConstants::SaveInt(kChangedInPlay, frame);
            Frame();
            if (disk.Stopped()) return true;
        }
        return true;
    }

    bool Prepared() {
        try {
            Save::Prepare();
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    /// Plays the life until the disk stops at its `nth` write, as when the game is killed or the machine loses its
    /// power there, and starts the game again on what `loss` left. Returns whether the disk stopped.
    bool LiveUntilStopped(FaultyDisk::Loss loss, int nth) {
        SCOPED_TRACE(fmt::format("{} at write {}", FaultyDisk::Name(loss), nth));
        engine.reset();
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        WriteOldPreferences({{"soundVolume", 0.0f}, {"Sell donut", 1}});
        moved.clear();
        calling = Call::Write;
        busyInARow = 0;
        failingFrames = 0;
        healedFrames = -1;
        disk.Keep(data.Path());
        disk.StopAtWrite(nth);
        const int copies = disk.SyncsOnOtherThreads(log);

        if (Session(true) && !disk.Stopped()) {
            MovePreferencesToTheirOldFile();
            // What the older game left is on the disk.
            disk.Keep(data.Path());
            Session(false);
        }
        const bool stopped = disk.Stopped();
        const std::int64_t unsynced = disk.Unsynced(log);
        engine.reset();
        disk.Start(loss);
        if (!stopped) {
            // The checkpointer's thread syncs the log before it copies it back.
            EXPECT_GT(disk.SyncsOnOtherThreads(log) - copies, 1) << "the log is copied back on a thread of its own";
            return false;
        }

        Relaunch();
        ImportOldPreferences(SaveFile::Current(), data.Path());
        EXPECT_TRUE(Prepared()) << SaveFile::Current().Refusal().value_or("");
        EXPECT_EQ(Check(), "ok");
        Holding held = Held();
        if (!held.values.contains(Holding::kGranted)) held.values = OldPreferences();
        EXPECT_TRUE(held.PaidOnce()) << held;
        EXPECT_TRUE(TookOver(Held())) << "the start after holds all of the old file: " << Held();
        if (loss != FaultyDisk::Loss::Nothing) {
            EXPECT_LE(unsynced, kLostLogPages * kLogFrameBytes) << "a power cut costs no more of the log than that";
            mostUnsynced = std::max(mostUnsynced, unsynced);
        }
        return true;
    }
    /// The log is copied back, and so synced, before it is longer than `most`; past that is only the commit under way
    /// when the power goes, which is no loss, as it was never made. No commit of the walk writes more pages.
    static constexpr int kLostLogPages = kLogLimits.most + 8;
    /// A page of the file and what the log writes before it.
    static constexpr std::int64_t kLogFrameBytes = 4096 + 24;

    /// Whether every key of the old preferences file is in `holding`; those that play does not change with the value
    /// they had there.
    bool TookOver(const Holding& holding) const {
        return std::ranges::all_of(moved, [&](const auto& old) {
            const auto held = holding.values.find(old.first);
            return held != holding.values.end() && (old.first == kChangedInPlay || held->second == old.second);
        });
    }
    static constexpr const char* kChangedInPlay = "MainCounter";

    /// A lock that the disk failed to let go stays taken, as far as SQLite knows, until its connection closes: until
    /// the session ends, another program may not read the file.
    bool KeepsLocks() const { return calling == Call::Unlock; }

    /// One step of the first area that is not bought yet.
    static void Pay() {
        for (int index = 0; index < kAreas; ++index) {
            if (Save::LoadIsPurchased(index)) continue;
            Save::Atomically([index] {
                const int left = Save::LoadLandRemainingPrice(index, Holding::PriceOf(index)) - Holding::kStep;
                if (!Save::DeductMoney(Holding::kStep)) return;
                Save::SaveLandRemainingPrice(index, left);
                if (left == 0) Save::SaveIsPurchased(index, true);
            });
            return;
        }
    }

    void Frame() {
        const int busyFrames = SaveFile::Current().BusyFrames();
        const int deferredFrames = SaveFile::Current().DeferredFrames();
        const int waits = Waits::OfThisThread().count;
        Step();
        EXPECT_EQ(Waits::OfThisThread().count, waits) << "a frame waits for nothing";
        // The game is gone with the disk: what counts is what the next start finds.
        if (disk.Stopped()) return;
        if (calling != Call::Busy) {
            EXPECT_EQ(SaveFile::Current().BusyFrames(), 0)
                << "no other program holds the file, and its own log is no other";
        }
        busyInARow = SaveFile::Current().BusyFrames() > busyFrames ? busyInARow + 1 : 0;
        const bool deferred = SaveFile::Current().DeferredFrames() > deferredFrames;
        const bool refused = SaveFile::Current().Refusal().has_value();
        if (disk.Failed() > 0 && healedFrames < 0 && ++failingFrames > kFailingFrames) {
            disk.Heal();
            healedFrames = 0;
        } else if (healedFrames >= 0 && !deferred) {
            // A frame left to the next while the checkpointer's thread is still at the log is no frame of healing.
            ++healedFrames;
        }
        deferredInARow = deferred ? deferredInARow + 1 : 0;
        ASSERT_LT(deferredInARow, kMostDeferredFrames) << "frames are left to the next for good";
        const std::optional<Holding> read = Read();
        if (!read) {
            if (!KeepsLocks()) {
                EXPECT_LT(healedFrames, kHealingFrames) << "the disk has healed, so the file must be readable again";
            }
            return;
        }
        const Holding& file = *read;
        Holding paid = file;
        // Until the import is saved, what was granted is still in the old file.
        if (!file.values.contains(Holding::kGranted)) paid.values = OldPreferences();
        EXPECT_TRUE(paid.PaidOnce()) << file;
        if (!std::filesystem::exists(data.Path() / kOldPreferencesFile)) {
            EXPECT_TRUE(TookOver(file)) << "the old file is put aside, so the save holds all of it: " << file;
        }
        if (refused) return;
        EXPECT_TRUE(TookOver(Held())) << "play holds all of the old file from the start";
        // Frames that found the file busy are left untold for a while: another program may hold it for a moment. One
        // that met the save's own checkpointer, or found the log at its most while it is copied, leaves its changes
        // to the next, untold.
        if (!SaveFile::Current().Problem() && !deferred && (busyInARow == 0 || busyInARow >= kQuietBusyFrames)) {
            EXPECT_EQ(file, Held()) << "no failure is shown, so nothing may be lost";
        } else if (!deferred) {
            EXPECT_LT(healedFrames, kHealingFrames) << "the disk has healed, so saving must have resumed: "
                                                    << SaveFile::Current().Problem().value_or("deferred or busy");
        }
    }

    /// The file as another program would read it now, past the failing disk; nothing while the game holds it locked,
    /// or before the game has put back what the journal of a killed write holds.
    std::optional<Holding> Read() const {
        try {
            return ReadNow();
        } catch (const SQLite::Exception& error) {
            if (error.getErrorCode() != SQLITE_BUSY && error.getExtendedErrorCode() != SQLITE_READONLY_ROLLBACK) throw;
            return std::nullopt;
        }
    }

    /// What SQLite's own check of the whole file finds, past the failing disk.
    std::string Check() const {
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY, 0, disk.Real().zName);
        return database.execAndGet("PRAGMA integrity_check").getString();
    }

    Holding ReadNow() const {
        Holding holding;
        if (!std::filesystem::exists(file)) return holding;
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY, 0, disk.Real().zName);
        const auto has = [&](const char* table) {
            SQLite::Statement query(database, "SELECT 1 FROM sqlite_schema WHERE name = ?");
            query.bind(1, table);
            return query.executeStep();
        };
        const auto row = [](SQLite::Statement& query) {
            TableRow values;
            for (int i = 0; i < query.getColumnCount(); ++i) values.push_back(query.getColumn(i).getInt());
            return values;
        };
        if (has("UserInfo")) {
            SQLite::Statement query(database, "SELECT * FROM UserInfo ORDER BY rowid LIMIT 1");
            if (query.executeStep()) holding.player = row(query);
        }
        if (has("LandInfo")) {
            SQLite::Statement query(database, "SELECT * FROM LandInfo");
            while (query.executeStep()) holding.areas[query.getColumn(0).getInt()] = row(query);
        }
        if (has("Preferences")) {
            SQLite::Statement query(database, "SELECT Key, Value FROM Preferences");
            while (query.executeStep()) {
                const SQLite::Column value = query.getColumn(1);
                PreferenceValue read = value.getString();
                if (value.isInteger()) read = value.getInt();
                if (value.isFloat()) read = static_cast<float>(value.getDouble());
                holding.values[query.getColumn(0).getString()] = read;
            }
        }
        return holding;
    }

    /// What play holds of the same.
    Holding Held() const {
        Holding holding;
        SaveFile& save = SaveFile::Current();
        if (const auto player = save.First<UserInfo>()) holding.player = Table<UserInfo>::Get().ToRow(*player);
        for (int index = 0; index < kAreas; ++index) {
            if (const auto area = save.Find<LandInfo>(index))
                holding.areas[index] = Table<LandInfo>::Get().ToRow(*area);
        }
        for (const std::string& key : Keys()) {
            if (const PreferenceValue* value = save.Value(key)) holding.values[key] = *value;
        }
        return holding;
    }

    /// Every key that the file or play may hold.
    std::set<std::string> Keys() const {
        std::set<std::string> keys = {Holding::kGranted, "MainCounter", "soundVolume", "Sell donut",
                                      std::string(kOldPreferencesTakenOver)};
        for (const auto& [key, value] : Read().value_or(Holding{}).values) keys.insert(key);
        return keys;
    }

    std::map<std::string, PreferenceValue> OldPreferences() const {
        std::map<std::string, PreferenceValue> values;
        std::ifstream old(data.Path() / "preferences.json");
        if (!old) return values;
        const nlohmann::json document = nlohmann::json::parse(old, nullptr, false);
        if (!document.is_object()) return values;
        for (const auto& [key, value] : document.items()) {
            if (value.is_number_integer()) values[key] = value.get<int>();
            if (value.is_number_float()) values[key] = value.get<float>();
        }
        return values;
    }

    void WriteOldPreferences(const std::map<std::string, PreferenceValue>& values) {
        nlohmann::json old = nlohmann::json::object();
        for (const auto& [key, value] : values) std::visit([&, &name = key](const auto& v) { old[name] = v; }, value);
        std::ofstream(data.Path() / "preferences.json") << old.dump();
    }

    /// Turns the save into one of the time when the preferences had a file of their own, and the file a journal of
    /// what a write replaced in place of a log. That game was killed in the middle of a write: the journal is left, and
    /// the next connection puts back what it holds.
    void MovePreferencesToTheirOldFile() {
        engine.reset();
        auto values = ReadNow().values;
        values["Sell donut"] = 1;
        values.erase(std::string(kOldPreferencesTakenOver));
        WriteOldPreferences(values);
        moved = values;
        const std::filesystem::path journal = file.string() + "-journal";
        const std::filesystem::path copy = data.Path() / "copy";
        {
            SQLite::Database old(file.string(), SQLite::OPEN_READWRITE, 0, disk.Real().zName);
            old.exec("DROP TABLE IF EXISTS Preferences; PRAGMA journal_mode = DELETE");
            old.exec("BEGIN IMMEDIATE; UPDATE UserInfo SET MoneyKey = MoneyKey + 1000000");
            // What a kill leaves now: the file as it is being written, and its journal.
            old.exec(
                "PRAGMA cache_spill = 1; PRAGMA cache_size = 1; CREATE TABLE Unfinished (Value); "
                "INSERT INTO Unfinished VALUES (randomblob(8000))");
            std::filesystem::copy_file(file, copy);
            std::filesystem::copy_file(journal, journal.string() + ".copy");
        }
        std::filesystem::rename(copy, file);
        std::filesystem::rename(journal.string() + ".copy", journal);
    }

    FaultyDisk disk;
    const std::filesystem::path file = data.Path() / "GameDatabase.db";
    const std::filesystem::path log = file.string() + "-wal";
    LogLimits logLimits;
    std::int64_t mostUnsynced = 0;
    /// The keys of the old preferences file of the second session.
    std::map<std::string, PreferenceValue> moved;
    Call calling = Call::Open;
    int busyInARow = 0;
    int deferredInARow = 0;
    int failingFrames = 0;
    int healedFrames = -1;
};

TEST_F(FaultWalk, AQuitWhileAnotherProgramHoldsTheFileWaitsNoLongerThanItsBudget) {
    Relaunch();
    ASSERT_TRUE(Prepared());
    Save::Atomically([] {
        Save::AddMoney(100);
        Prefs().SetInt(Holding::kGranted, 100);
    });
    for (int frame = 0; frame < kFramesPerSession; ++frame) {
        Pay();
        Frame();
    }
    const Holding saved = ReadNow();
    SQLite::Database other(file.string(), SQLite::OPEN_READWRITE, 0, disk.Real().zName);
    other.exec("BEGIN IMMEDIATE");
    Pay();
    Step();
    ASSERT_TRUE(SaveFile::Current().Pending());
    const Waits before = Waits::OfThisThread();
    engine.reset();
    const Waits& after = Waits::OfThisThread();
    EXPECT_GT(after.count, before.count) << "the quit tries to save what is pending";
    // A little over the budget for the last try that it allows to begin.
    constexpr auto kLastTry = std::chrono::milliseconds(100);
    EXPECT_LE(after.time - before.time, SaveFile::kQuitBudget + kLastTry);
    other.exec("ROLLBACK");
    // What could not be saved is lost, never half of it.
    EXPECT_EQ(ReadNow(), saved);
    EXPECT_EQ(Check(), "ok");
}

/// The game killed, or the machine's power cut, at every write of a new save and the first start of an older one.
class EveryStop : public FaultWalk, public testing::WithParamInterface<FaultyDisk::Loss> {};

TEST_P(EveryStop, LosesNoHalfOfAPaymentAndNoKeyOfTheOldFile) {
    logLimits = kLogLimits;
    int nth = 0;
    while (LiveUntilStopped(GetParam(), nth) && !HasFailure()) ++nth;
    RecordProperty("lives", nth);
    RecordProperty("most bytes of the log not synced", static_cast<int>(mostUnsynced));
    EXPECT_GT(nth, 0);
}

INSTANTIATE_TEST_SUITE_P(FaultWalk, EveryStop,
                         testing::Values(FaultyDisk::Loss::Nothing, FaultyDisk::Loss::Unsynced,
                                         FaultyDisk::Loss::UnsyncedAndRenames),
                         [](const testing::TestParamInfo<FaultyDisk::Loss>& info) {
                             std::string name(FaultyDisk::Name(info.param));
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

/// Each kind of call, failing once or from then on.
class EveryCall : public FaultWalk, public testing::WithParamInterface<std::tuple<Call, bool>> {};

TEST_P(EveryCall, FailsInTurnAndTheSaveHeals) {
    const auto [call, once] = GetParam();
    int nth = 0;
    while (Live(call, nth, once) && !HasFailure()) ++nth;
    RecordProperty("lives", nth);
    EXPECT_GT(nth, 0) << FaultyDisk::Name(call) << " was never called";
}

/// Every kind from its Nth call on, and once.
std::vector<std::tuple<Call, bool>> Cases() {
    std::vector<std::tuple<Call, bool>> cases;
    for (const bool once : {false, true}) {
        for (const Call call : FaultyDisk::kCalls) cases.emplace_back(call, once);
    }
    return cases;
}

std::string Named(const testing::TestParamInfo<std::tuple<Call, bool>>& info) {
    std::string name = fmt::format("{}_{}", FaultyDisk::Name(std::get<0>(info.param)),
                                   std::get<1>(info.param) ? "once" : "from_then_on");
    std::ranges::replace_if(
        name, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(FaultWalk, EveryCall, testing::ValuesIn(Cases()), Named);

}  // namespace
}  // namespace brumvale
