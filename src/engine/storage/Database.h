#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/PreferenceValue.h"
#include "engine/storage/Table.h"

namespace brumvale {

/// When the write-ahead log is copied back into the file, in pages of the log.
struct LogLimits {
    /// From this length on the checkpointer is asked for a copy.
    int copyFrom = 64;
    /// The length that the log is kept within.
    int most = 128;
};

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

    /// Thrown when the file is damaged or no database, as opposed to one that cannot be reached now.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Opens or creates the file. One that is damaged or no database throws `Damaged`, one that cannot be reached now
    /// (a full disk, a folder that cannot be written) throws a plain error; either is left untouched.
    explicit Database(const std::filesystem::path& file);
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
    /// Waits while the file's log is copied back and started afresh on the checkpointer's thread, which keeps other
    /// writers busy. Tells whether there is such a thread, and so whether a write that found the file busy may have
    /// met it: it may have ended by the time this is asked, so whether it was at work cannot tell.
    bool WaitForItsLog();
    /// From now on a write waits for another connection's to end, in place of failing as busy.
    void WaitWhenBusy();
    void SetLogLimits(const LogLimits& limits);
    /// While on, a commit returns only once the disk holds it, so that a power cut cannot take it back; off, it is one
    /// append to the log, which only a kill cannot take back.
    void SyncCommits(bool on);

    /// Every preference in the file, in the order of their keys.
    std::vector<std::pair<std::string, PreferenceValue>> Preferences();
    void SetPreference(const std::string& key, const PreferenceValue& value);
    void DeletePreference(const std::string& key);

private:
    class Connection;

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

    std::filesystem::path file_;
    LogLimits limits_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace brumvale
