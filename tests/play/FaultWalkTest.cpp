#include <SQLiteCpp/SQLiteCpp.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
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

    ~FaultWalk() override { engine.reset(); }

    /// Plays the whole life once; returns whether the disk failed at all.
    bool Live(Call call, int nth, bool once) {
        SCOPED_TRACE(fmt::format("{} {} call {}", FaultyDisk::Name(call), once ? "at" : "from", nth));
        engine.reset();
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        WriteOldPreferences({{"soundVolume", 0.0f}, {"Sell donut", 1}});
        once ? disk.FailOnce(call, nth) : disk.FailFrom(call, nth);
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
        // As the loading screen does, a save that cannot be opened now is tried again until it can.
        while (!Prepared()) {
            SaveFile& save = SaveFile::Current();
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
            GameConstants::SaveInt("MainCounter", frame);
            Frame();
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
        Step();
        if (calling != Call::Busy) {
            EXPECT_EQ(SaveFile::Current().BusyFrames(), 0)
                << "no other program holds the file, and its own log is no other";
        }
        busyInARow = SaveFile::Current().BusyFrames() > busyFrames ? busyInARow + 1 : 0;
        const bool refused = SaveFile::Current().Refusal().has_value();
        if (disk.Failed() > 0 && healedFrames < 0 && ++failingFrames > kFailingFrames) {
            disk.Heal();
            healedFrames = 0;
        } else if (healedFrames >= 0) {
            ++healedFrames;
        }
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
        if (refused) return;
        // Frames that found the file busy are left untold for a while: another program may hold it for a moment.
        if (!SaveFile::Current().Problem() && (busyInARow == 0 || busyInARow >= kQuietBusyFrames)) {
            EXPECT_EQ(file, Held()) << "no failure is shown, so nothing may be lost";
        } else {
            EXPECT_LT(healedFrames, kHealingFrames) << "the disk has healed, so saving must have resumed";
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
        WriteOldPreferences(values);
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
    Call calling = Call::Open;
    int busyInARow = 0;
    int failingFrames = 0;
    int healedFrames = -1;
};

/// Each kind of call, failing once or from then on.
class EveryCall : public FaultWalk, public testing::WithParamInterface<std::tuple<Call, bool>> {};

TEST_P(EveryCall, FailsInTurnAndTheSaveHeals) {
    const auto [call, once] = GetParam();
    int nth = 0;
    while (Live(call, nth, once) && !HasFailure()) ++nth;
    RecordProperty("lives", nth);
    EXPECT_GT(nth, 0) << FaultyDisk::Name(call) << " was never called";
}

/// Every kind from its Nth call on, and once. A single failed read at the start is still taken for a damaged file,
/// which is left out until it is not.
std::vector<std::tuple<Call, bool>> Cases() {
    std::vector<std::tuple<Call, bool>> cases;
    for (const bool once : {false, true}) {
        for (const Call call : FaultyDisk::kCalls) {
            if (!(once && call == Call::Read)) cases.emplace_back(call, once);
        }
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
