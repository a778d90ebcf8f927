/*
 * Puts preferences and records through the save file and checks, over a second connection or after
 * a new launch, what really reached the disk. In between, the tests make writes fail, fill the
 * disk, hold locks, kill the process or damage the file. Some tests open `save` directly as a
 * database of their own, while `file` is the one the engine keeps; resetting `engine` ends the
 * session, and Relaunch begins another on the same directory.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/Transaction.h>
#include <array>
#include <csignal>
#include <fstream>
#include <set>

#include "engine/Engine.h"
#include "engine/storage/Checkpointer.h"
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/TuningFile.h"
#include "engine/storage/Waits.h"
#include "support/EngineFixture.h"
#include "support/FaultyDisk.h"
#include "support/WriteProtection.h"

namespace brumvale {
namespace {

using testing::HasSubstr;

// Its names need quoting in SQL: Table and Index are keywords, and the price column has a
// quotation mark inside. A statement that put them in unescaped would not parse.
struct Plot {
    std::int32_t index = 0;
    std::int32_t price = 0;

    static Table<Plot> Describe() {
        return {"Table", {{"Index", &Plot::index, ColumnKey::Primary}, {"Pr\"ice", &Plot::price}}};
    }
};

// A record whose key is handed out by the database on insertion.
struct Owner {
    std::int32_t id = 0;

    static Table<Owner> Describe() { return {"Owner", {{"Id", &Owner::id, ColumnKey::AutoIncrement}}}; }
};

class StorageTest : public EngineFixture {
protected:
    std::filesystem::path Write(const char* name, std::string_view text) {
        // The stream is a temporary, so the text is flushed and the file closed before the path is
        // returned.
        std::ofstream(data.Path() / name) << text;
        return data.Path() / name;
    }
    std::string Read(const char* name) {
        std::ifstream stream(data.Path() / name);
        return {std::istreambuf_iterator(stream), {}};
    }

    // Reads over a connection of its own, so it sees what has been committed and not what still
    // waits in memory.
    std::vector<std::string> StoredPreferences() {
        std::vector<std::string> keys;
        for (const auto& [key, value] : Database(data.Path() / "GameDatabase.db").Preferences()) keys.push_back(key);
        return keys;
    }

    /// What the save file holds under `key`, read as another program would.
    std::optional<PreferenceValue> Stored(std::string_view key) {
        for (auto& [stored, value] : Database(file).Preferences()) {
            if (stored == key) return value;
        }
        return std::nullopt;
    }

    /// Keeps changing the preferences, a frame at a time, and returns in how many frames saving failed.
    int Play(int frames, int keys) {
        int failed = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Every key gets a new value, padded to 100 characters, so 40 keys change about 4 kB a
            // frame.
            for (int key = 0; key < keys; ++key)
                Prefs().SetString(fmt::format("key {}", key), fmt::format("{:100}", frame));
            Step();
            if (const auto& problem = SaveFile::Current().Problem()) {
                ++failed;
                ADD_FAILURE() << "frame " << frame << ": " << *problem;
            }
        }
        return failed;
    }

    std::filesystem::path save = data.Path() / "save.db";
    std::filesystem::path file = data.Path() / "GameDatabase.db";
};

TEST_F(StorageTest, PreferencesAreWrittenAtTheEndOfTheFrameAndKeepTheirTypes) {
    Prefs().SetInt("level", -3);
    Prefs().SetFloat("volume", 1);
    Prefs().SetString("name", "12");
    EXPECT_THAT(StoredPreferences(), testing::IsEmpty());
    Step();
    EXPECT_THAT(StoredPreferences(), testing::ElementsAre("level", "name", "volume"));
    Prefs().DeleteKey("volume");
    // No frame passes after the deletion, so ending the session has to write it.
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("level"), -3);
    EXPECT_EQ(Prefs().GetString("name"), "12");
    // The value was stored as a text, so asking for a number gives the default of 7, although the
    // text reads 12.
    EXPECT_EQ(Prefs().GetInt("name", 7), 7);
    EXPECT_FALSE(Prefs().HasKey("volume"));
}

TEST_F(StorageTest, AFrameWritesWhatChangedAndNoMore) {
    for (int key = 0; key < 2000; ++key) Prefs().SetString(fmt::format("key {}", key), std::string(100, 'x'));
    Step();
    // A frame that met the checkpointer writes the same again in the next.
    std::set<std::string> writes;
    // The hook is called with a description of each write. This one only collects them and never
    // throws, and the set folds repeats into one.
    SaveFile::Current().SetFault([&](int, std::string_view what) { writes.emplace(what); });
    Prefs().SetInt("key 7", 7);
    Prefs().SetInt("key 8", 8);
    // The same value a second time, which must not show up as anything but the one write of key 8.
    Prefs().SetInt("key 8", 8);
    Step(3);
    EXPECT_THAT(writes, testing::ElementsAre("commit", "preference key 7", "preference key 8"));
}

TEST_F(StorageTest, FailedWritesArePendingUntilOneSucceedsAndWarnOnce) {
    std::optional<std::string> disk = "database or disk is full";
    // Throwing from the hook makes the write fail. It looks at `disk` anew each time, so resetting
    // that is enough to let writes through again.
    SaveFile::Current().SetFault([&](int, std::string_view) {
        if (disk) throw std::runtime_error(*disk);
    });
    for (int level = 1; level <= 3; ++level) {
        Prefs().SetInt("level", level);
        Step();
    }
    // Three frames failed, but there is one warning.
    EXPECT_THAT(logged, testing::ElementsAre(HasSubstr("Cannot save progress to")));
    EXPECT_EQ(SaveFile::Current().Problem(), disk);
    EXPECT_EQ(Prefs().GetInt("level"), 3);

    disk.reset();
    // Nothing is set again here: this frame writes the change that was left pending.
    Step();
    EXPECT_FALSE(SaveFile::Current().Problem());
    EXPECT_THAT(StoredPreferences(), testing::ElementsAre("level"));
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("level"), 3);
}

TEST_F(StorageTest, AProgramThatHoldsTheFileForAWhileOnlyDelaysSaving) {
    Prefs().SetInt("money", 1);
    Step();
    {
        SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
        // Takes the write lock at once and keeps it until `other` closes at the end of the block.
        // Reading stays possible, which is how Stored can still find the 1.
        other.exec("BEGIN IMMEDIATE");
        for (const int money : {2, 3, 4}) {
            Prefs().SetInt("money", money);
            Step();
        }
        // Three frames in a row found the file locked, and that is reported; a single busy frame
        // is not, as a later test shows.
        EXPECT_THAT(SaveFile::Current().Problem().value_or(""), HasSubstr("locked"));
        EXPECT_EQ(Stored("money"), PreferenceValue(1));
    }
    Step();
    EXPECT_FALSE(SaveFile::Current().Problem());
    EXPECT_EQ(Stored("money"), PreferenceValue(4));
}

TEST_F(StorageTest, ANewSaveWhoseFirstWritesFindTheDiskFullIsMadeWholeOnceThereIsRoom) {
    // Each round lets one more write through before the disk is full. The first round in which
    // nothing fails is the last, so by then each write of a new save has been the first to fail.
    for (int nth = 0;; ++nth) {
        SCOPED_TRACE(fmt::format("full from write {}", nth));
        engine.reset();
        // The log goes along with the file, or SQLite could take the old log for part of the new
        // save.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
        FaultyDisk disk;
        disk.FailFrom(FaultyDisk::Call::Full, nth);
        Relaunch();
        SaveFile::Current().CreateTable<Plot>();
        SaveFile::Current().InsertOrReplace(Plot{1, 10});
        Prefs().SetInt("level", 1);
        Step(3);
        // Asked before Heal, while the disk still fails. A problem must be reported exactly when
        // some write was refused.
        const bool full = disk.Failed() > 0;
        EXPECT_EQ(SaveFile::Current().Problem().has_value(), full);
        disk.Heal();
        Step();
        EXPECT_FALSE(SaveFile::Current().Problem());
        engine.reset();
        EXPECT_EQ(Stored("level"), PreferenceValue(1));
        EXPECT_EQ(Database(file).Find<Plot>(1).value_or(Plot{}).price, 10);
        // A failed check ends the loop too, since it might otherwise come back in every round.
        if (!full || HasFailure()) break;
    }
}

TEST_F(StorageTest, ADiskWithRoomForLessThanTheUsualLogKeepsSaving) {
    {
        FaultyDisk disk;
        Relaunch();
        // Leaves 640 kB of room. The 300 frames below write at least 300 * 4 kB = 1.2 MB of
        // values, so a log that only grew would not fit.
        disk.Limit(data.Path(), std::filesystem::file_size(file) + (640 << 10));
        EXPECT_EQ(Play(300, 40), 0) << "the log is folded back into the file before it fills the disk";
        // Ends the session inside the block, so that its last writes meet the limit as well.
        engine.reset();
    }
    EXPECT_EQ(Stored("key 0"), PreferenceValue(fmt::format("{:100}", 299)));
}

TEST_F(StorageTest, ASaveThatCouldOnlyBeReadIsSavedToOnceItCanBeWritten) {
    Prefs().SetInt("level", 1);
    Step();
    for (const bool sameSession : {false, true}) {
        SCOPED_TRACE(sameSession ? "made writable during the session" : "made writable for the next session");
        // Held in an optional so that the protection can be lifted in the middle of a round.
        std::optional<WriteProtection> protection(std::in_place, file);
        Relaunch();
        Prefs().SetInt("level", 2);
        Step();
        EXPECT_THAT(SaveFile::Current().Problem().value_or(""), HasSubstr("readonly"));
        protection.reset();
        if (!sameSession) Relaunch();
        // The bool counts as 0 or 1, so the rounds store 3 and 4, and the second cannot pass on
        // what the first left behind.
        Prefs().SetInt("level", 3 + sameSession);
        Step();
        EXPECT_FALSE(SaveFile::Current().Problem());
        EXPECT_EQ(Stored("level"), PreferenceValue(3 + sameSession));
    }
}

TEST_F(StorageTest, AFileOfAnotherProgramIsRefusedAndLeftAsItIs) {
    engine.reset();
    std::filesystem::remove(file);
    // Has a table of the same name as Plot's, but with a column that Plot lacks. The connection
    // closes at the end of the statement, so the bytes read next are the finished file.
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE \"Table\" (\"Index\" INTEGER PRIMARY KEY, Owner TEXT)");
    const std::string before = Read("GameDatabase.db");
    Relaunch();
    // The file is not refused for its name or format: the refusal comes when the columns of the
    // table are compared with those of the record.
    EXPECT_THAT([] { SaveFile::Current().CreateTable<Plot>(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("column Owner")));
    EXPECT_TRUE(SaveFile::Current().Refusal());
    // After the refusal, neither a changed preference nor the end of the session may write to the
    // file.
    Prefs().SetInt("level", 1);
    Step();
    engine.reset();
    EXPECT_EQ(Read("GameDatabase.db"), before);
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
}

TEST_F(StorageTest, ACrashAtAnyWriteLeavesAFrameWholeOrAbsent) {
    for (int crashAt = 0;; ++crashAt) {
        SCOPED_TRACE(crashAt);
        std::filesystem::remove(data.Path() / "GameDatabase.db");
        Relaunch();
        bool crashed = false;
        SaveFile::Current().SetFault([&](int write, std::string_view) {
            // Throws once, at the write numbered `crashAt`; the exchange keeps later writes from
            // throwing again.
            if (write == crashAt && !std::exchange(crashed, true)) throw SaveFile::Crash{};
        });
        Prefs().SetInt("paid for", 1);
        Prefs().SetInt("price", 10);
        Prefs().DeleteKey("absent");
        Step();
        Relaunch();
        if (crashed) {
            // The two belong to one frame, so neither may be there without the other. Without a
            // crash both are, and 1 + 10 gives the 11 below.
            EXPECT_FALSE(Prefs().HasKey("paid for") || Prefs().HasKey("price"));
        } else {
            EXPECT_EQ(Prefs().GetInt("paid for") + Prefs().GetInt("price"), 11);
            // No write had the number `crashAt`, so all of them have been tried.
            break;
        }
    }
}

TEST_F(StorageTest, RecordsAreInsertedReplacedAndUpdatedByTheirKey) {
    Database database(save);
    database.CreateTable<Plot>();
    database.CreateTable<Owner>();
    EXPECT_FALSE(database.First<Plot>());
    // Key 0 is a key like any other: it is stored as it is, and a second insertion under it
    // throws.
    database.Insert(Plot{0, 10});
    EXPECT_THROW(database.Insert(Plot{0, 11}), std::runtime_error);
    database.Insert(Plot{4, 20});
    database.InsertOrReplace(Plot{4, 30});
    EXPECT_TRUE(database.Update(Plot{0, -5}));
    // Updating a key that is not there adds no record, so the count stays at 2.
    EXPECT_FALSE(database.Update(Plot{9, 1}));
    EXPECT_EQ(database.Count<Plot>(), 2);
    EXPECT_EQ(database.First<Plot>().value().price, -5);
    EXPECT_EQ(database.Find<Plot>(4).value().price, 30);
    // The 0 in a new Owner does not count as its key; Insert returns the one handed out, first 1
    // and then 2.
    EXPECT_EQ(database.Insert(Owner{}), 1);
    EXPECT_EQ(database.Insert(Owner{}), 2);
}

TEST_F(StorageTest, OnlyCommittedWritesSurviveAKill) {
    // Runs in a child process that EXPECT_EXIT starts. SIGKILL lets no destructor run, so the open
    // transaction is not rolled back there, and the next connection must ignore what it wrote.
    const auto writeAndDie = [&] {
        Database database(save);
        database.CreateTable<Plot>();
        Database::Transaction kept(database);
        database.Insert(Plot{1, 10});
        {
            // Destroyed without Commit, the inner transaction takes plot 2 back, while the outer
            // one goes on to commit plot 1.
            const Database::Transaction abandoned(database);
            database.Insert(Plot{2, 20});
        }
        kept.Commit();
        const Database::Transaction unfinished(database);
        database.Update(Plot{1, 99});
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    Database database(save);
    EXPECT_EQ(database.Count<Plot>(), 1);
    // The 99 was never committed.
    EXPECT_EQ(database.Find<Plot>(1).value().price, 10);
}

TEST_F(StorageTest, TheCheckpointerCopiesALogIntoItsFileAndStartsItAfreshAndRefusesAFileWithout) {
    SQLite::Database writer(save.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Without automatic checkpoints the rows stay in the log until the Checkpointer copies them.
    writer.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE Plot (Price)");
    constexpr int kCommits = 300;
    for (int i = 0; i < kCommits; ++i) writer.exec("INSERT INTO Plot VALUES (randomblob(100))");
    // The log's header counts the times it was started afresh, in four bytes from the twelfth, high byte first.
    const auto restarts = [&] {
        std::ifstream log(save.string() + "-wal", std::ios::binary);
        log.seekg(12);
        std::array<unsigned char, 4> bytes{};
        log.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
        // Bytes 0, 0, 1 and 2, for example, give 256 + 2 = 258.
        return (bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
    };
    const int restarted = restarts();
    const std::uintmax_t logged = std::filesystem::file_size(save);
    // The temporary is gone at the end of this line, and the checks below need the copying to be
    // finished by then.
    Checkpointer(save).Request();
    // The rows alone hold 300 * 100 = 30,000 random bytes, which were missing from the file while
    // they were in the log.
    EXPECT_GT(std::filesystem::file_size(save), logged + kCommits * 100);
    EXPECT_EQ(restarts(), restarted + 1);
    // The writer's connection stayed open throughout and must find its way in the log that was
    // started afresh.
    writer.exec("INSERT INTO Plot VALUES (1)");
    EXPECT_EQ(writer.execAndGet("SELECT count(*) FROM Plot").getInt(), kCommits + 1);

    const std::filesystem::path plain = data.Path() / "plain.db";
    // A new SQLite file keeps a rollback journal unless told otherwise, so there is no log to
    // copy.
    SQLite::Database(plain.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("CREATE TABLE Plot (Price)");
    EXPECT_THROW(Checkpointer{plain}, std::runtime_error);
}

TEST_F(StorageTest, AFrameThatFindsTheFileBusyLeavesItsChangesToTheNextWithoutAWord) {
    Prefs().SetInt("level", 1);
    Step();
    const auto stored = [&] {
        for (const auto& [key, value] : Database(data.Path() / SaveFile::kFileName).Preferences()) {
            if (key == "level") return std::get<std::int32_t>(value);
        }
        return 0;
    };
    {
        SQLite::Database other((data.Path() / SaveFile::kFileName).string(), SQLite::OPEN_READWRITE);
        // Holds the write lock for just one frame. It is never committed, so it rolls back at the
        // end of the block, before `other` closes.
        const SQLite::Transaction writing(other, SQLite::TransactionBehavior::IMMEDIATE);
        Prefs().SetInt("level", 2);
        Step();
        EXPECT_FALSE(SaveFile::Current().Problem());
    }
    EXPECT_EQ(stored(), 1);
    Step();
    EXPECT_EQ(stored(), 2);
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(StorageTest, NoFrameWaitsForAnotherProgramNorForTheCheckpointer) {
    // Limits this low are reached again and again in 200 frames, so the checkpointer has work
    // while frames are being written.
    SaveFile::Current().SetLogLimits({.copyFrom = 2, .most = 4});
    // Counts for this thread alone, so the checkpointer may wait on its own thread without
    // changing the result.
    const Waits before = Waits::OfThisThread();
    const auto write = [&](int frame) {
        Prefs().SetString(fmt::format("key {}", frame % 20), fmt::format("{:3000}", frame));
    };
    constexpr int kFrames = 200;
    for (int frame = 0; frame < kFrames; ++frame) {
        write(frame);
        Step();
    }
    EXPECT_EQ(SaveFile::Current().BusyFrames(), 0) << "the save's own checkpointer is not another program";
    // A log that is long enough to wait for the checkpointer leaves no frame to meet the other program.
    SaveFile::Current().SetLogLimits({.copyFrom = 2, .most = 1000});
    {
        // The timeout of 1000 ms lets this connection wait if the checkpointer has the lock. The
        // frames get no such time.
        SQLite::Database other(file.string(), SQLite::OPEN_READWRITE, 1000);
        other.exec("BEGIN IMMEDIATE");
        write(kFrames);
        // The checkpointer may still be asking for the lock when the first frame finds the file busy.
        for (int frame = 0; frame < 100 && SaveFile::Current().BusyFrames() < 2; ++frame) Step();
        EXPECT_EQ(SaveFile::Current().BusyFrames(), 2);
    }
    Step();
    EXPECT_EQ(Waits::OfThisThread().count, before.count);
    engine.reset();
    // Frames 181 to 200 are the last to write each of the 20 keys: frame 181 wrote key 1, and
    // frame 200 wrote key 0.
    for (int frame = kFrames - 19; frame <= kFrames; ++frame) {
        EXPECT_EQ(Stored(fmt::format("key {}", frame % 20)), PreferenceValue(fmt::format("{:3000}", frame)));
    }
}

TEST_F(StorageTest, ACheckpointerThatCannotStartIsToldOnceAndStartedLater) {
    Prefs().SetInt("level", 1);
    Step();
    Relaunch();
    SaveFile::Current().SetLogLimits({.copyFrom = 2, .most = 4});
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Prefs().SetString(fmt::format("key {}", frame % 20), fmt::format("{:3000}", frame));
            Step();
        }
    };
    const auto told = [&](const char* what) {
        return std::ranges::count_if(logged,
                                     [&](const std::string& line) { return line.find(what) != std::string::npos; });
    };
    FaultyDisk disk;
    // Only opening fails. The save has its file open already and goes on writing, but the
    // checkpointer has yet to open it.
    disk.FailFrom(FaultyDisk::Call::Open, 0);
    play(100);
    EXPECT_EQ(told("cannot copy its log back on a thread of its own"), 1) << "tried again, and told once";
    disk.Heal();
    play(100);
    EXPECT_EQ(told("copies its log back on a thread of its own again"), 1);
    EXPECT_FALSE(SaveFile::Current().Problem());
    // The engine belongs to the fixture and would outlive `disk`, which is local to this test.
    engine.reset();
}

TEST_F(StorageTest, AProgramWhoseReadKeepsTheLogFromBeingCopiedBackIsToldOnce) {
    Prefs().SetInt("level", 1);
    Step();
    SaveFile::Current().SetLogLimits({.copyFrom = 2, .most = 4});
    SQLite::Database other(file.string(), SQLite::OPEN_READONLY);
    other.exec("BEGIN");
    // BEGIN alone reads nothing yet. This query starts the read, which then stays open and keeps
    // the log from being started afresh.
    other.execAndGet("SELECT count(*) FROM Preferences");
    // Frames that find the log at its most while the checkpointer copies what it can leave their changes to a next.
    const auto play = [&](int frame) {
        Prefs().SetString("key", fmt::format("{:3000}", frame));
        Step();
    };
    // Plays until the first message, with a bound in case none comes; the 100 frames after it
    // would show a second one.
    for (int frame = 0; frame < 100'000 && logged.empty(); ++frame) play(frame);
    for (int frame = 0; frame < 100; ++frame) play(frame);
    EXPECT_THAT(logged, testing::ElementsAre(HasSubstr("another program that reads the file keeps it so")));
    EXPECT_FALSE(SaveFile::Current().Problem());
}

TEST_F(StorageTest, AReadThatFailsAtTheCheckOfASaveIsNoDamage) {
    SaveFile::Current().CreateTable<Plot>();
    for (int index = 0; index < 300; ++index) SaveFile::Current().InsertOrReplace(Plot{index, index});
    Prefs().SetString("name", std::string(5000, 'n'));
    Step();
    engine.reset();
    {
        // Free pages, which the check reads last: a read that fails there is told in words alone.
        SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
        other.exec("CREATE TABLE Spare (Bytes)");
        for (int row = 0; row < 20; ++row) other.exec("INSERT INTO Spare VALUES (randomblob(3000))");
        other.exec("DROP TABLE Spare");
    }
    // First a single read fails, then every read from the nth on.
    for (const bool once : {true, false}) {
        for (int nth = 0;; ++nth) {
            SCOPED_TRACE(fmt::format("read {} fails{}", nth, once ? "" : ", and every one after"));
            FaultyDisk disk;
            once ? disk.FailOnce(FaultyDisk::Call::Read, nth) : disk.FailFrom(FaultyDisk::Call::Read, nth);
            Relaunch();
            const bool failed = disk.Failed() > 0;
            // A failed read may keep the save closed for now, but not for good: a refusal has to
            // be one that can be lifted later.
            EXPECT_TRUE(!SaveFile::Current().Refusal() || SaveFile::Current().MayOpenLater())
                << *SaveFile::Current().Refusal();
            disk.Heal();
            // Opens the save within the same session, and all 300 records must still be there.
            SaveFile::Current().Reopen();
            EXPECT_FALSE(SaveFile::Current().Refusal());
            SaveFile::Current().CreateTable<Plot>();
            EXPECT_EQ(SaveFile::Current().Count<Plot>(), 300);
            engine.reset();
            if (!failed || HasFailure()) break;
        }
    }
}

TEST_F(StorageTest, ADamagedSaveIsLeftUntouched) {
    Database(save).CreateTable<Plot>();
    const std::string whole = Read("save.db");
    // One is a text that is no database at all, the other the first half of a real one.
    for (const std::string& damaged : {std::string(500, 'x'), whole.substr(0, whole.size() / 2)}) {
        Write("save.db", damaged);
        EXPECT_THROW(Database{save}, std::runtime_error);
        EXPECT_EQ(Read("save.db"), damaged);
    }
}

TEST_F(StorageTest, TuningIsOverriddenKeyByKeyAndErrorsNameFileKeyAndExpectation) {
    const auto base =
        Write("base.toml", "prices = [1, 2, 3]\n[[row]]\nstars = -1\n[ads]\nwait = 5\nrate = nan\non = true");
    const TuningFile tuning(base, Write("mine.toml", "prices = [7]\n[ads]\non = 1"));
    // A list is replaced as a whole: [7] takes the place of [1, 2, 3] and is not merged into it.
    EXPECT_THAT(tuning.Ints("prices"), testing::ElementsAre(7));
    // The second file has an [ads] table too, but without `wait`, so that key still comes from the
    // first. The whole number 5 passes as a float.
    EXPECT_EQ(tuning.Table("ads").Float("wait"), 5);

    // The message names the file that the value came from: `ads.on` is overridden in mine.toml,
    // `ads.rate` is not. The rate is nan, which is neither below 0 nor above 1, so a check for
    // those two alone would let it through.
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { tuning.Bool("ads.on"); }, "mine.toml: ads.on: expected true or false"},
        {[&] { tuning.Float("ads.rate", 0, 1); }, "base.toml: ads.rate: expected a number from 0"},
        {[&] { tuning.Tables("row")[0].Int("stars"); },
         "base.toml: row[0].stars: expected a whole number of at least 0"},
        {[&] { tuning.String("absent"); }, "base.toml: absent: expected a text"},
        {[&] { TuningFile(Write("bad.toml", "a = 1\nb = = 2")); }, "bad.toml, line 2"},
    };
    for (const auto& [read, message] : faults)
        EXPECT_THAT(read, testing::ThrowsMessage<TuningError>(HasSubstr(message)));
}

}  // namespace
}  // namespace brumvale
