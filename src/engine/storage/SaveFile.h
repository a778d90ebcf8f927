#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveImage.h"

namespace brumvale {

/// The player's progress: records and preferences, all in one SQLite file. They are read once and kept in memory, and
/// what changed is written at the end of the frame in one transaction. So a charge and what it buys reach the file
/// together or not at all, and a kill costs the frame under way and any before it that left their changes to it (a
/// power cut, what the log held since it was last copied back). A write that fails stays pending and is tried again at
/// the end of each frame; play goes on meanwhile. No frame waits for the file: one that finds it busy leaves its
/// changes to the next, and another program that holds the file for a moment is waited out for two frames before the
/// player is told. Quitting waits for the file for `kQuitBudget` at most, all of its writes together.
class SaveFile : public Ambient<SaveFile> {
public:
    static constexpr std::string_view kFileName = "GameDatabase.db";
    static constexpr std::chrono::milliseconds kQuitBudget{1000};

    /// Thrown by a test's fault at a write to stand for the process dying there: nothing more is written.
    struct Crash {};

    /// Makes the changes during its life all or nothing in memory: they are undone unless `Commit` is called.
    class Batch {
    public:
        explicit Batch(SaveFile& file);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        void Commit() { committed_ = true; }

    private:
        SaveFile& file_;
        std::size_t mark_;
        bool committed_ = false;
    };

    /// Opens the file in `folder`. One that cannot be opened is left untouched, and nothing is written to it.
    explicit SaveFile(const std::filesystem::path& folder);
    /// Writes what is still pending, waiting for a busy file for `kQuitBudget` at most.
    ~SaveFile();

    const std::filesystem::path& Path() const { return path_; }
    /// Why the file could not be opened, if it could not.
    const std::optional<std::string>& Refusal() const { return refusal_; }
    /// The file could not be opened, but not for being damaged: the disk may be full, or the folder unwritable.
    bool MayOpenLater() const { return refusal_ && !damaged_; }
    /// Tries again to open a file that may open later. What it holds wins over what was set while it was shut.
    void Reopen();
    /// Why the last write failed, until one succeeds.
    const std::optional<std::string>& Problem() const { return problem_; }

    /// Writes what changed. A failure is kept in `Problem`, and the changes for the next try.
    void Flush();
    /// Writes what changed and returns once the disk holds it, so that not even a power cut can take it back. Tells
    /// whether it does; a write that failed is kept for the next try, as by `Flush`.
    bool FlushDurably();

    /// Something has changed since the last write, or a table is not known to be in the file yet: a kill now would
    /// cost it.
    bool Pending() const { return image_.Pending(); }
    /// How many flushes found the file busy with another program's write since the save was made; those that met the
    /// save's own checkpointer are not counted.
    int BusyFrames() const { return busyFrames_; }
    /// Flushes that left their changes to a next frame untold: the log was at its longest while it was copied back, or
    /// was being started afresh.
    int DeferredFrames() const { return deferredFrames_; }
    /// Kept for every connection to the file from now on; the game's are the defaults.
    void SetLogLimits(const LogLimits& limits);

    /// Called before each write with the count of writes so far and what the write is ("commit", "UserInfo 1",
    /// "preference RateUs"). It may throw `Crash`, or an error as the disk would.
    using Fault = std::function<void(int, std::string_view)>;
    void SetFault(Fault fault) { fault_ = std::move(fault); }

    /// Reads the table's rows; the table itself is written with the next flush. A table of the same name with
    /// columns of its own throws, and the file is refused as another program's, untouched; so does one that cannot be
    /// read now, which may open later.
    template <class Record>
    void CreateTable() {
        Load(Table<Record>::Get().Layout());
    }
    template <class Record>
    std::optional<Record> Find(std::int32_t key) const {
        const SaveImage::Rows& rows = RowsOf<Record>();
        const auto row = rows.find(key);
        if (row == rows.end()) return std::nullopt;
        return Table<Record>::Get().FromRow(row->second);
    }
    template <class Record>
    std::optional<Record> First() const {
        // Rows are kept in the order of their keys, which for the player row is the order of their making.
        const SaveImage::Rows& rows = RowsOf<Record>();
        if (rows.empty()) return std::nullopt;
        return Table<Record>::Get().FromRow(rows.begin()->second);
    }
    template <class Record>
    int Count() const {
        return static_cast<int>(RowsOf<Record>().size());
    }
    /// An auto-increment key is chosen here, one above the largest; returns the key.
    std::int32_t Insert(const TableLayout& table, TableRow row) { return image_.Insert(table, std::move(row)); }
    template <class Record>
    std::int32_t Insert(const Record& record) {
        return Insert(Table<Record>::Get().Layout(), Table<Record>::Get().ToRow(record));
    }
    template <class Record>
    void InsertOrReplace(const Record& record) {
        image_.Put(Table<Record>::Get().Layout(), Table<Record>::Get().ToRow(record));
    }

    const PreferenceValue* Value(std::string_view key) const { return image_.Value(key); }
    bool HasValue(std::string_view key) const { return Value(key) != nullptr; }
    void SetValue(std::string_view key, PreferenceValue value) { image_.SetValue(key, std::move(value)); }
    void DeleteValue(std::string_view key) { image_.DeleteValue(key); }

private:
    template <class Record>
    const SaveImage::Rows& RowsOf() const {
        return image_.RowsOf(Table<Record>::Get().Layout().name);
    }
    void Load(const TableLayout& table);
    void Open();
    /// Closes the file for what `error` says, as one that cannot be opened.
    void Refuse(const std::exception& error);
    void Write(std::string_view what, const std::function<void()>& write);
    /// Writes what changed in one transaction, or throws.
    void WritePending();
    /// Writes what is pending, or keeps the failure. Tells whether that is all: false when it found the file busy.
    bool Save();
    /// Keeps a failure in `Problem`, except a moment's busy file.
    void Fail(const std::exception& error);

    std::filesystem::path path_;
    std::optional<Database> database_;
    std::optional<std::string> refusal_;
    bool damaged_ = false;
    std::optional<std::string> problem_;
    /// Frames in a row that found the file busy. The first few are left untold: another program may write for a moment.
    int busyTries_ = 0;
    static constexpr int kQuietBusyTries = 3;
    int busyFrames_ = 0;
    int deferredFrames_ = 0;
    LogLimits logLimits_;
    bool crashed_ = false;

    SaveImage image_;
    Fault fault_;
    int writes_ = 0;
};

}  // namespace brumvale
