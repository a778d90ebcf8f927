#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace brumvale {
namespace {

constexpr int kLaunches = 2;
/// A commit apiece: enough for the log to be copied back and started afresh on the checkpointer's thread many times.
constexpr int kFrames = 400;
/// Short, so that the checkpointer's thread is at work in most frames.
constexpr LogLimits kLogLimits{.copyFrom = 2, .most = 6};
constexpr int kPlots = 20;
constexpr std::chrono::milliseconds kSync{1};
constexpr std::chrono::milliseconds kBusyAnswer{3};

struct Plot {
    std::int32_t index = 0;
    std::int32_t price = 0;

    static Table<Plot> Describe() {
        return {"Plot", {{"Index", &Plot::index, ColumnKey::Primary}, {"Price", &Plot::price}}};
    }
};

/// What another program does to the save file for a while: holds its write lock, or keeps a read open, which keeps
/// the log from being copied back past it.
enum class Other { None, Writes, Reads };

/// The save's frames, its checkpointer's thread and another program, all on one file, with a disk that fails a call
/// now and then. A frame that meets only the save's own checkpointer is not busy, and the quit, which lets that
/// thread finish, leaves every last change in the file.
class CheckpointerHandOver : public testing::Test {
protected:
    /// Which other program is at the file in `frame`, and which call of the disk fails in it.
    static Other OtherAt(int frame) {
        const int phase = frame % 100;
        if (phase >= 40 && phase < 45) return Other::Writes;
        if (phase >= 70 && phase < 90) return Other::Reads;
        return Other::None;
    }
    static std::optional<FaultyDisk::Call> FaultAt(int frame) {
        if (frame % 37 == 5) return FaultyDisk::Call::Sync;
        if (frame % 53 == 11) return FaultyDisk::Call::Full;
        return std::nullopt;
    }

    /// Opens the other program's connection past the failing disk; it waits for the save's writes to end.
    std::unique_ptr<SQLite::Database> Open(Other other) {
        constexpr int kWaitMs = 5000;
        auto database =
            std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, kWaitMs, disk.Real().zName);
        database->exec(other == Other::Writes ? "BEGIN IMMEDIATE" : "BEGIN");
        if (other == Other::Reads) database->execAndGet("SELECT count(*) FROM Plot");
        return database;
    }

    Log log{false};
    const TempFolder data;
    const std::filesystem::path file = data.Path() / SaveFile::kFileName;
    FaultyDisk disk;
};

TEST_F(CheckpointerHandOver, EveryFramesChangesReachTheFileWhateverElseIsAtIt) {
    for (int launch = 0; launch < kLaunches; ++launch) {
        SCOPED_TRACE(fmt::format("launch {}", launch));
        {
            SaveFile save(data.Path());
            ASSERT_FALSE(save.Refusal()) << *save.Refusal();
            save.SetLogLimits(kLogLimits);
            // The checkpointer's thread holds the file while it starts the log afresh, and a frame that meets it
            // learns so only once that thread is done.
            disk.Slow(kSync, kBusyAnswer);
            save.CreateTable<Plot>();
            std::unique_ptr<SQLite::Database> other;
            Other holding = Other::None;
            int busyFrames = 0;
            for (int frame = 0; frame < kFrames; ++frame) {
                const Other now = OtherAt(frame);
                if (now != holding) {
                    other.reset();
                    if (now != Other::None) other = Open(now);
                    holding = now;
                }
                if (const auto fault = FaultAt(frame)) {
                    disk.FailOnce(*fault, 0);
                } else {
                    disk.Heal();
                }
                save.InsertOrReplace(Plot{frame % kPlots, launch * kFrames + frame});
                save.SetValue("frame", launch * kFrames + frame);
                save.Flush();
                const bool busy = save.BusyFrames() > busyFrames;
                busyFrames = save.BusyFrames();
                if (holding != Other::Writes) {
                    EXPECT_FALSE(busy) << "frame " << frame << " met only the save's own checkpointer";
                }
            }
            other.reset();
            disk.Heal();
            save.Flush();
            EXPECT_FALSE(save.Problem()) << *save.Problem();
        }
        // After the quit, which lets the checkpointer's thread finish first, the file holds every last change.
        Database database(file);
        ASSERT_EQ(database.Count<Plot>(), kPlots);
        for (int index = 0; index < kPlots; ++index) {
            const int last = launch * kFrames + kFrames - kPlots + index;
            EXPECT_EQ(database.Find<Plot>(index).value_or(Plot{}).price, last) << "plot " << index;
        }
        const auto values = database.Preferences();
        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(values.front().second, PreferenceValue(launch * kFrames + kFrames - 1));
    }
    SQLite::Database check(file.string(), SQLite::OPEN_READONLY, 0, disk.Real().zName);
    EXPECT_EQ(check.execAndGet("PRAGMA integrity_check").getString(), "ok");
}

}  // namespace
}  // namespace brumvale
