#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <filesystem>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/DamagedFile.h"
#include "engine/storage/Table.h"
#include "engine/storage/Waits.h"

namespace brumvale {

/// One open SQLite file, with each statement compiled once. Every failure throws: a `SQLite::Exception` with SQLite's
/// own code, or `DamagedFile`.
class Connection {
public:
    /// Opens or creates the file and checks it, before anything is written: a damaged file stays as it was found.
    explicit Connection(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return file_; }
    sqlite3* Handle() const { return database_.getHandle(); }
    BusyPolicy& Busy() { return busy_; }

    /// Whether `error` was thrown because another connection was writing to the file. Nothing was written then.
    static bool IsBusy(const std::exception& error);
    /// SQLite's primary code of `error`, without the detail of its extended code.
    static int PrimaryCode(const SQLite::Exception& error) { return error.getErrorCode() & 0xff; }
    /// A file that was opened while it could only be read stays so for this connection.
    bool ReadOnly() const { return readOnly_; }
    /// Outside a transaction.
    bool Idle() const { return sqlite3_get_autocommit(Handle()) != 0; }

    /// Runs a statement compiled once, with its parameters bound by `bind`; returns how many rows changed.
    template <class Bind>
    int Run(const std::string& sql, Bind bind) {
        SQLite::Statement& statement = Statement(sql);
        bind(statement);
        return Stepping(statement, [&] { return statement.exec(); });
    }
    /// The parameter at index `leftNull`, if there is one, is not bound.
    int Run(const std::string& sql, const TableRow& parameters = {}, int leftNull = -1);
    std::optional<TableRow> Ask(const std::string& sql, const TableRow& parameters = {});
    /// For statements run once: they are compiled anew each time.
    std::vector<TableRow> AskAll(const std::string& sql);
    SQLite::Statement Query(const std::string& sql) { return {database_, sql}; }
    /// Runs statements that take no parameters, once.
    void Exec(const std::string& sql) { database_.exec(sql); }

    bool HasTable(const std::string& table);
    std::vector<std::string> Columns(const std::string& table);
    std::int32_t LastKey() const { return static_cast<std::int32_t>(database_.getLastInsertRowid()); }
    /// Ends whatever transaction is open, undoing it.
    void RollBackAll() noexcept;

private:
    void Check();
    SQLite::Statement& Statement(const std::string& sql);
    /// Runs `step` on a compiled statement and leaves the statement reset, also when it fails. One left stepping
    /// after a failure, as one that found the file locked is, would keep every later savepoint from opening or
    /// closing.
    template <class Step>
    auto Stepping(SQLite::Statement& statement, Step step) -> decltype(step()) {
        try {
            auto result = step();
            statement.tryReset();
            return result;
        } catch (const SQLite::Exception& error) {
            statement.tryReset();
            readOnly_ |= PrimaryCode(error) == SQLITE_READONLY;
            throw;
        }
    }

    std::filesystem::path file_;
    SQLite::Database database_;
    BusyPolicy busy_{database_.getHandle()};
    std::unordered_map<std::string, SQLite::Statement> statements_;
    bool readOnly_ = false;
};

/// A number written by another program may not fit: it stops at the 32-bit limit instead of wrapping round.
std::int32_t Saturate(std::int64_t value);

}  // namespace brumvale
