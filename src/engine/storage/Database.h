#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/DamagedFile.h"
#include "engine/storage/LogLimits.h"
#include "engine/storage/PreferenceValue.h"
#include "engine/storage/Table.h"

namespace brumvale {

class Connection;
class WriteAheadLog;

/// Keeps records (see `Table`) and preferences in an SQLite file. A write that has returned survives the process
/// being killed. Every failure throws a `std::runtime_error`. A stored number beyond 32 bits reads as the nearest
/// 32-bit one.
class Database {
public:
    /// Makes the writes during its life all or nothing: they are undone unless `Commit` is called. It may be nested.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& database_;
        bool committed_ = false;
    };

    using Damaged = DamagedFile;

    /// Opens or creates the file. One that is damaged or no database throws `Damaged`, one that cannot be reached now
    /// (a full disk, a folder that cannot be written) throws a plain error; either is left untouched.
    explicit Database(const std::filesystem::path& file, const LogLimits& limits = {});
    ~Database();

    /// Creates the table if it is absent, and adds any column it lacks.
    template <class Record>
    void CreateTable() {
        Create(LayoutOf<Record>());
    }
    template <class Record>
    std::optional<Record> Find(std::int32_t key) {
        return ToRecord<Record>(Select(LayoutOf<Record>(), key));
    }
    template <class Record>
    std::optional<Record> First() {
        return ToRecord<Record>(Select(LayoutOf<Record>(), std::nullopt));
    }
    template <class Record>
    int Count() {
        return CountRows(LayoutOf<Record>());
    }

    /// Returns the new row's key. An auto-increment key is chosen by the database, whatever the record holds.
    template <class Record>
    std::int32_t Insert(const Record& record) {
        return InsertRow(LayoutOf<Record>(), Table<Record>::Get().ToRow(record), false);
    }
    template <class Record>
    void InsertOrReplace(const Record& record) {
        InsertRow(LayoutOf<Record>(), Table<Record>::Get().ToRow(record), true);
    }
    /// Tells whether a row had the record's key.
    template <class Record>
    bool Update(const Record& record) {
        return UpdateRow(LayoutOf<Record>(), Table<Record>::Get().ToRow(record));
    }

    // The same, for whoever holds records by their layout.
    void Create(const TableLayout& table);
    std::vector<TableRow> All(const TableLayout& table);
    std::int32_t InsertRow(const TableLayout& table, const TableRow& row, bool replace);

    /// Whether `error` was thrown because another connection was writing to the file. Nothing was written then.
    static bool IsBusy(const std::exception& error);
    /// Changes each time the file's own checkpointer starts or ends a write, and is odd while it writes: a write that
    /// found the file busy, and sees it changed or odd, may have met that and not another program.
    std::uint32_t OwnWrites() const;
    /// From now on writes that find the file busy are tried again until `budget` has passed, all of them together, in
    /// place of failing at once; within the same budget, a full log is first given time to be copied back.
    void WaitWhenBusy(std::chrono::milliseconds budget);
    void SetLogLimits(const LogLimits& limits);
    /// While on, a commit returns only once the disk holds it, so that a power cut cannot take it back; off, it is one
    /// append to the log, which only a kill cannot take back.
    void SyncCommits(bool on);
    /// The log is as long as it may be while it is being copied back: a commit now would make it longer.
    bool LogFull();
    /// A file that was opened while it could only be read is opened anew once it can be written: only a new
    /// connection can tell that it may be written to.
    void ReconnectIfWritable();
    /// After a failed write: copies the log into the file and empties it, so that the next try needs no more room than
    /// its own frame.
    void Shrink();
    /// What went wrong with the file's log since this was last asked, each kind once, to be logged: a checkpointer
    /// that fails, or a log that another program keeps from being copied back.
    std::vector<std::string> TakeNews();

    /// Every preference in the file, in the order of their keys.
    std::vector<std::pair<std::string, PreferenceValue>> Preferences();
    void SetPreference(const std::string& key, const PreferenceValue& value);
    void DeletePreference(const std::string& key);

private:
    template <class Record>
    static const TableLayout& LayoutOf() {
        return Table<Record>::Get().Layout();
    }
    template <class Record>
    static std::optional<Record> ToRecord(const std::optional<TableRow>& row) {
        if (!row) return std::nullopt;
        return Table<Record>::Get().FromRow(*row);
    }

    std::optional<TableRow> Select(const TableLayout& table, std::optional<std::int32_t> key);
    int CountRows(const TableLayout& table);
    bool UpdateRow(const TableLayout& table, const TableRow& row);
    /// Every write goes through here.
    int Write(const std::string& sql, const TableRow& parameters = {}, int leftNull = -1);
    void Connect();
    void CreatePreferences();

    std::filesystem::path file_;
    LogLimits limits_;
    std::unique_ptr<Connection> connection_;
    /// Goes first, stopping its checkpointer before the connection closes.
    std::unique_ptr<WriteAheadLog> log_;
    bool syncCommits_ = false;
    /// The tables made since the last commit are gone with the writes that are undone.
    bool preferencesExist_ = false;
};

}  // namespace brumvale
