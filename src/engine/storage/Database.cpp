#include "engine/storage/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <strings.h>
#include <unistd.h>
#include <unordered_map>

#include "engine/core/Lists.h"
#include "engine/storage/Checkpointer.h"
#include "engine/storage/Waits.h"

namespace brumvale {
namespace {

using Column = TableLayout::Column;

std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char letter : name) quoted.append(letter == '"' ? 2 : 1, letter);
    return quoted + '"';
}

std::string Name(const Column& column) {
    return Quoted(column.name);
}

std::string Definition(const Column& column) {
    if (column.key == ColumnKey::None) return Name(column) + " INTEGER NOT NULL DEFAULT 0";
    return Name(column) + " INTEGER PRIMARY KEY" + (column.key == ColumnKey::AutoIncrement ? " AUTOINCREMENT" : "");
}

template <class Describe>
std::string List(const TableLayout& table, Describe describe) {
    std::string list;
    for (const Column& column : table.columns) list += (list.empty() ? "" : ", ") + describe(column);
    return list;
}

/// A number written by another program may not fit: it stops at the 32-bit limit instead of wrapping round.
std::int32_t Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr const char* kPreferences = "Preferences";
/// The size the log is cut back to after it has been copied.
constexpr int kLogBytes = 1 << 20;
constexpr int kPrimaryCode = 0xff;

/// SQLite gives the log and its index the mode of the database file when it makes them. A game that found the file
/// read-only thus leaves them read-only, and they would keep every later game from writing to it once it can be
/// written again.
void MatchSideFiles(const std::filesystem::path& file) {
    using std::filesystem::perms;
    std::error_code error;
    const perms mode = std::filesystem::status(file, error).permissions();
    if (error || (mode & perms::owner_write) == perms::none) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file.string() + suffix;
        const perms sideMode = std::filesystem::status(side, error).permissions();
        if (!error && sideMode != perms::unknown && (sideMode & perms::owner_write) == perms::none) {
            std::filesystem::permissions(side, mode, error);
        }
    }
}

/// Whether what a check of the file found names pages that the disk failed to give, as "Page 4: unable to get the
/// page. error code=266": a disk that fails now, not a damaged file.
bool DiskFailed(const std::string& found) {
    constexpr std::string_view kCode = "error code=";
    for (auto at = found.find(kCode); at != std::string::npos; at = found.find(kCode, at + 1)) {
        if ((std::atoi(found.c_str() + at + kCode.size()) & kPrimaryCode) == SQLITE_IOERR) return true;
    }
    return false;
}

/// Whether `names`, the columns of a table in the file, hold `column`; SQLite's names are alike whatever their case.
bool Holds(const std::vector<std::string>& names, const std::string& column) {
    return std::ranges::any_of(names,
                               [&](const std::string& name) { return strcasecmp(name.c_str(), column.c_str()) == 0; });
}

}  // namespace

/// The open file, with each statement compiled once.
class Database::Connection {
public:
    Connection(const std::filesystem::path& file, const LogLimits& limits)
        : file_(file), database_(Writable(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE), limits_(limits) {
        // Before anything is written, so that a damaged file stays as it was found.
        const std::string found = database_.execAndGet("PRAGMA quick_check").getString();
        if (found == "ok") return;
        if (DiskFailed(found)) throw std::runtime_error(file.string() + " cannot be read now: disk I/O error");
        throw Damaged(file.string() + " is damaged");
    }

    /// Switches the file to the write-ahead log before its first write, and not before: a file that is read and then
    /// refused stays as it was found. A commit is then one append, with no wait for the disk. The log is folded back
    /// into the file often, and cut back after, so that it never holds more of a small disk than a few frames need.
    void BeforeWriting() {
        if (writeAhead_ || !sqlite3_get_autocommit(database_.getHandle())) return;
        try {
            database_.exec(
                fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = {}; PRAGMA wal_autocheckpoint = {}; "
                            "PRAGMA journal_size_limit = {}",
                            Synchronous(), limits_.most, kLogBytes));
            writeAhead_ = true;
        } catch (const SQLite::Exception&) {
            // A file that can only be read is still read. Its writes fail in turn, and their callers say so.
            return;
        }
        try {
            checkpointer_ = std::make_unique<Checkpointer>(file_);
            // In place of SQLite's own copy of a long log back into the file, which a commit would wait for.
            sqlite3_wal_hook(database_.getHandle(), &Connection::LogGrew, this);
        } catch (const std::exception&) {
            // Without a checkpointer, commits copy the log.
        }
    }

    /// After a failed write: folds the log into the file and empties it, so that the next try needs no more room
    /// than its own frame. On a full disk this frees what the log held; it fails harmlessly while another program
    /// holds the file.
    void Shrink() {
        if (!writeAhead_) return;
        try {
            database_.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        } catch (const SQLite::Exception&) {
            // Tried again after the next failure.
        }
    }

    /// A file that was opened while it could only be read stays so for this connection.
    bool ReadOnly() const { return readOnly_; }

    /// Returns how many rows changed. The parameter at index `leftNull`, if there is one, is not bound.
    int Run(const std::string& sql, const TableRow& parameters = {}, int leftNull = -1) {
        BeforeWriting();
        SQLite::Statement& statement = Bound(sql, parameters, leftNull);
        return Stepping(statement, [&] { return statement.exec(); });
    }

    std::optional<TableRow> Ask(const std::string& sql, const TableRow& parameters = {}) {
        SQLite::Statement& statement = Bound(sql, parameters, -1);
        return Stepping(statement, [&]() -> std::optional<TableRow> {
            if (!statement.executeStep()) return std::nullopt;
            return Row(statement);
        });
    }

    std::vector<TableRow> AskAll(const std::string& sql) {
        SQLite::Statement query(database_, sql);
        std::vector<TableRow> rows;
        while (query.executeStep()) rows.push_back(Row(query));
        return rows;
    }

    std::vector<std::pair<std::string, PreferenceValue>> Preferences() {
        std::vector<std::pair<std::string, PreferenceValue>> values;
        if (!HasTable(kPreferences)) return values;
        if (Columns(kPreferences) != std::vector<std::string>{"Key", "Value"}) {
            throw Damaged("its table of preferences has columns that this game does not know");
        }
        SQLite::Statement query(database_, fmt::format("SELECT Key, Value FROM {} ORDER BY Key", Quoted(kPreferences)));
        while (query.executeStep()) {
            const SQLite::Column value = query.getColumn(1);
            std::string key = query.getColumn(0).getString();
            if (value.isInteger()) {
                values.emplace_back(std::move(key), Saturate(value.getInt64()));
            } else if (value.isFloat()) {
                values.emplace_back(std::move(key), static_cast<float>(value.getDouble()));
            } else {
                values.emplace_back(std::move(key), value.getString());
            }
        }
        return values;
    }

    void SetPreference(const std::string& key, const PreferenceValue& value) {
        CreatePreferences();
        SQLite::Statement& statement = Statement(fmt::format("REPLACE INTO {} VALUES (?, ?)", Quoted(kPreferences)));
        statement.bind(1, key);
        std::visit([&](const auto& v) { statement.bind(2, v); }, value);
        Stepping(statement, [&] { return statement.exec(); });
    }

    void DeletePreference(const std::string& key) {
        CreatePreferences();
        SQLite::Statement& statement = Statement(fmt::format("DELETE FROM {} WHERE Key = ?", Quoted(kPreferences)));
        statement.bind(1, key);
        Stepping(statement, [&] { return statement.exec(); });
    }

    /// The tables made since the last commit are gone with the writes that are undone.
    void ForgetUncommittedTables() { preferencesExist_ = false; }

    bool HasTable(const std::string& table) {
        SQLite::Statement query(database_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?");
        query.bind(1, table);
        return query.executeStep();
    }

    std::vector<std::string> Columns(const std::string& table) {
        SQLite::Statement query(database_, "SELECT name FROM pragma_table_info(?)");
        query.bind(1, table);
        std::vector<std::string> names;
        while (query.executeStep()) names.push_back(query.getColumn(0).getString());
        return names;
    }

    void RollBackAll() noexcept {
        if (sqlite3_get_autocommit(database_.getHandle())) return;
        sqlite3_exec(database_.getHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

    std::int32_t LastKey() const { return static_cast<std::int32_t>(database_.getLastInsertRowid()); }

    void WaitWhenBusy() {
        busy_.RetryUntil(BusyPolicy::Clock::now() + std::chrono::milliseconds(Checkpointer::kWaitForWriterMs));
    }

    void SetLogLimits(const LogLimits& limits) { limits_ = limits; }

    bool SyncsCommits() const { return syncCommits_; }
    void SyncCommits(bool on) {
        syncCommits_ = on;
        if (writeAhead_) database_.exec(fmt::format("PRAGMA synchronous = {}", Synchronous()));
    }

    bool WaitForItsLog() {
        if (!checkpointer_) return false;
        checkpointer_->Wait();
        return true;
    }

private:
    const char* Synchronous() const { return syncCommits_ ? "FULL" : "NORMAL"; }

    static int LogGrew(void* connection, sqlite3* database, const char* name, int pages) {
        Connection& self = *static_cast<Connection*>(connection);
        Checkpointer& checkpointer = *self.checkpointer_;
        if (pages >= self.limits_.most) {
            checkpointer.Wait();
            sqlite3_wal_checkpoint_v2(database, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        } else if (pages >= self.limits_.copyFrom) {
            checkpointer.Request();
        }
        return SQLITE_OK;
    }

    static TableRow Row(SQLite::Statement& statement) {
        TableRow row;
        for (int i = 0; i < statement.getColumnCount(); ++i) row.push_back(Saturate(statement.getColumn(i).getInt64()));
        return row;
    }

    void CreatePreferences() {
        if (preferencesExist_) return;
        Run(fmt::format("CREATE TABLE IF NOT EXISTS {} (Key TEXT PRIMARY KEY NOT NULL, Value)", Quoted(kPreferences)));
        preferencesExist_ = true;
    }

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
            readOnly_ |= (error.getErrorCode() & kPrimaryCode) == SQLITE_READONLY;
            throw;
        }
    }

    static std::string Writable(const std::filesystem::path& file) {
        MatchSideFiles(file);
        return file.string();
    }

    SQLite::Statement& Statement(const std::string& sql) {
        SQLite::Statement& statement = statements_.try_emplace(sql, database_, sql).first->second;
        statement.tryReset();
        statement.clearBindings();
        return statement;
    }

    SQLite::Statement& Bound(const std::string& sql, const TableRow& parameters, int leftNull) {
        SQLite::Statement& statement = Statement(sql);
        for (int i = 0; i < brumvale::Count(parameters); ++i) {
            if (i != leftNull) statement.bind(i + 1, parameters[i]);
        }
        return statement;
    }

    std::filesystem::path file_;
    SQLite::Database database_;
    BusyPolicy busy_{database_.getHandle()};
    LogLimits limits_;
    std::unordered_map<std::string, SQLite::Statement> statements_;
    bool preferencesExist_ = false;
    bool writeAhead_ = false;
    bool syncCommits_ = false;
    bool readOnly_ = false;
    /// Stopped first, so that this connection, closing last, copies what is left of the log.
    std::unique_ptr<Checkpointer> checkpointer_;
};

Database::Transaction::Transaction(Database& database) : database_(database) {
    // The file may have become writable since; only a new connection can tell.
    if (database_.connection_->ReadOnly() && access(database_.file_.c_str(), W_OK) == 0) {
        const bool synced = database_.connection_->SyncsCommits();
        database_.connection_ = std::make_unique<Connection>(database_.file_, database_.limits_);
        database_.connection_->SyncCommits(synced);
    }
    database_.connection_->Run("SAVEPOINT batch");
}

Database::Transaction::~Transaction() {
    if (committed_) return;
    Connection& connection = *database_.connection_;
    connection.ForgetUncommittedTables();
    try {
        connection.Run("ROLLBACK TO batch");
        connection.Run("RELEASE batch");
    } catch (const std::exception&) {
        // After a full disk or a failed write SQLite may have rolled back by itself; if it has not, all of it goes,
        // so that no savepoint is left open under the next one.
        connection.RollBackAll();
    }
    connection.Shrink();
}

void Database::Transaction::Commit() {
    database_.connection_->Run("RELEASE batch");
    committed_ = true;
}

Database::Database(const std::filesystem::path& file) : file_(file) {
    try {
        connection_ = std::make_unique<Connection>(file, limits_);
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB)
            throw Damaged(error.what());
        throw;
    }
}

Database::~Database() = default;

void Database::Create(const TableLayout& table) {
    connection_->Run(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", Quoted(table.name), List(table, Definition)));
    const std::vector<std::string> names = connection_->Columns(table.name);
    for (const Column& column : table.columns) {
        if (Holds(names, column.name)) continue;
        connection_->Run(fmt::format("ALTER TABLE {} ADD COLUMN {}", Quoted(table.name), Definition(column)));
    }
}

std::vector<TableRow> Database::All(const TableLayout& table) {
    if (!connection_->HasTable(table.name)) return {};
    // A table of the same name with columns of its own is another program's, and not to be changed.
    const std::vector<std::string> names = connection_->Columns(table.name);
    for (const std::string& name : names) {
        const auto same = [&](const Column& column) { return strcasecmp(column.name.c_str(), name.c_str()) == 0; };
        if (std::ranges::none_of(table.columns, same)) {
            throw Damaged(fmt::format("its table {} has a column {} that this game does not know", table.name, name));
        }
    }
    // A column that an older file lacks reads as 0, as it would once it is added.
    const auto present = [&](const Column& column) {
        return Holds(names, column.name) ? Name(column) : std::string("0");
    };
    return connection_->AskAll(
        fmt::format("SELECT {} FROM {} ORDER BY rowid", List(table, present), Quoted(table.name)));
}

bool Database::IsBusy(const std::exception& error) {
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
    return failure && failure->getErrorCode() == SQLITE_BUSY;
}

bool Database::WaitForItsLog() {
    return connection_->WaitForItsLog();
}

void Database::WaitWhenBusy() {
    connection_->WaitWhenBusy();
}

void Database::SetLogLimits(const LogLimits& limits) {
    limits_ = limits;
    connection_->SetLogLimits(limits);
}

void Database::SyncCommits(bool on) {
    connection_->SyncCommits(on);
}

std::vector<std::pair<std::string, PreferenceValue>> Database::Preferences() {
    return connection_->Preferences();
}

void Database::SetPreference(const std::string& key, const PreferenceValue& value) {
    connection_->SetPreference(key, value);
}

void Database::DeletePreference(const std::string& key) {
    connection_->DeletePreference(key);
}

std::optional<TableRow> Database::Select(const TableLayout& table, std::optional<std::int32_t> key) {
    const std::string select = fmt::format("SELECT {} FROM {}", List(table, Name), Quoted(table.name));
    if (!key) return connection_->Ask(select + " ORDER BY rowid LIMIT 1");
    return connection_->Ask(fmt::format("{} WHERE {} = ?", select, Name(table.columns[table.KeyIndex()])), {*key});
}

int Database::CountRows(const TableLayout& table) {
    return connection_->Ask("SELECT count(*) FROM " + Quoted(table.name)).value().front();
}

std::int32_t Database::InsertRow(const TableLayout& table, const TableRow& row, bool replace) {
    const auto automatic = std::ranges::find(table.columns, ColumnKey::AutoIncrement, &Column::key);
    const std::string marks = List(table, [](const Column&) { return std::string("?"); });
    connection_->Run(fmt::format("{} INTO {} ({}) VALUES ({})", replace ? "REPLACE" : "INSERT", Quoted(table.name),
                                 List(table, Name), marks),
                     row, replace ? -1 : static_cast<int>(automatic - table.columns.begin()));
    return connection_->LastKey();
}

bool Database::UpdateRow(const TableLayout& table, const TableRow& row) {
    const int key = table.KeyIndex();
    const std::string assignments = List(table, [](const Column& column) { return Name(column) + " = ?"; });
    const std::string sql = fmt::format("UPDATE {} SET {} WHERE {} = ?{}", Quoted(table.name), assignments,
                                        Name(table.columns[key]), key + 1);
    return connection_->Run(sql, row) > 0;
}

}  // namespace brumvale
