/*
 * Turns table layouts, rows and preferences into SQL and runs it on one SQLite connection. Each
 * write first lets the write-ahead log prepare, then goes to the connection; reads go to the
 * connection directly. Connection and log are replaced together, so limits and sync mode are also
 * kept here to be handed to a new pair. Transactions are savepoints on that connection, and
 * undoing one also drops what is remembered about the preferences table.
 */
#include "engine/storage/Database.h"

#include <algorithm>
#include <fmt/format.h>
#include <strings.h>
#include <unistd.h>

#include "engine/storage/Connection.h"
#include "engine/storage/WriteAheadLog.h"

namespace brumvale {
namespace {

using Column = TableLayout::Column;

// Doubling a quote inside keeps it from ending the name: a"b becomes "a""b".
std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char letter : name) quoted.append(letter == '"' ? 2 : 1, letter);
    return quoted + '"';
}

std::string Name(const Column& column) {
    return Quoted(column.name);
}

// SQLite adds a NOT NULL column to an existing table only with a default that is not null, so the
// 0 is needed by `Create`.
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

constexpr const char* kPreferences = "Preferences";

/// Whether `names`, the columns of a table in the file, hold `column`; SQLite's names are alike whatever their case.
bool Holds(const std::vector<std::string>& names, const std::string& column) {
    return std::ranges::any_of(names,
                               [&](const std::string& name) { return strcasecmp(name.c_str(), column.c_str()) == 0; });
}

}  // namespace

// SAVEPOINT opens a transaction if none is open and nests otherwise. All share one name, and
// SQLite takes the innermost match, so an inner transaction must end before its outer one.
Database::Transaction::Transaction(Database& database) : database_(database) {
    database_.Write("SAVEPOINT batch");
}

Database::Transaction::~Transaction() {
    if (committed_) return;
    database_.preferencesExist_ = false;
    try {
        // ROLLBACK TO undoes the writes but leaves the savepoint open; RELEASE then closes it.
        database_.Write("ROLLBACK TO batch");
        database_.Write("RELEASE batch");
    } catch (const std::exception&) {
        // After a full disk or a failed write SQLite may have rolled back by itself; if it has not, all of it goes,
        // so that no savepoint is left open under the next one.
        database_.connection_->RollBackAll();
    }
}

// The flag is set last: if RELEASE throws, as on a busy file, the destructor still rolls back.
// Releasing a nested savepoint only hands its writes to the outer one, which can still undo them.
void Database::Transaction::Commit() {
    database_.Write("RELEASE batch");
    committed_ = true;
}

Database::Database(const std::filesystem::path& file, const LogLimits& limits) : file_(file), limits_(limits) {
    try {
        Connect();
    } catch (const SQLite::Exception& error) {
        // The quick check throws `DamagedFile` itself, which passes by this handler. These two
        // codes come from files that SQLite cannot read as a database at all.
        const int code = Connection::PrimaryCode(error);
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw Damaged(error.what());
        throw;
    }
}

Database::~Database() = default;

// The new connection is opened first, so if that throws the old one and its log stay in use. The
// old log must go before the connection it was built on.
void Database::Connect() {
    auto connection = std::make_unique<Connection>(file_);
    log_.reset();
    connection_ = std::move(connection);
    log_ = std::make_unique<WriteAheadLog>(*connection_, limits_);
    log_->SyncCommits(syncCommits_);
    preferencesExist_ = false;
}

// `ReadOnly` turns true only after a statement has failed for that reason, so an ordinary call
// costs no file access. Reconnecting checks the whole file again.
void Database::ReconnectIfWritable() {
    if (connection_->ReadOnly() && access(file_.c_str(), W_OK) == 0) Connect();
}

int Database::Write(const std::string& sql, const TableRow& parameters, int leftNull) {
    log_->BeforeWriting();
    return connection_->Run(sql, parameters, leftNull);
}

// An existing table is left as it is by the first statement, so its columns are read back and the
// lacking ones added at its end. The key column must already be there, as SQLite cannot add a
// primary key.
void Database::Create(const TableLayout& table) {
    Write(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", Quoted(table.name), List(table, Definition)));
    const std::vector<std::string> names = connection_->Columns(table.name);
    for (const Column& column : table.columns) {
        if (Holds(names, column.name)) continue;
        Write(fmt::format("ALTER TABLE {} ADD COLUMN {}", Quoted(table.name), Definition(column)));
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
        // The constant holds the column's place, so values still line up with the layout: with
        // only Id in the file and Id, Level in the layout, this selects "Id", 0.
        return Holds(names, column.name) ? Name(column) : std::string("0");
    };
    return connection_->AskAll(
        fmt::format("SELECT {} FROM {} ORDER BY rowid", List(table, present), Quoted(table.name)));
}

bool Database::IsBusy(const std::exception& error) {
    return Connection::IsBusy(error);
}

std::uint32_t Database::OwnWrites() const {
    return log_->OwnWrites();
}

// Both waits share one deadline, so time spent on the first is not granted again to the second.
void Database::WaitWhenBusy(std::chrono::milliseconds budget) {
    const BusyPolicy::Clock::time_point deadline = BusyPolicy::Clock::now() + budget;
    connection_->Busy().RetryUntil(deadline);
    log_->WaitUntilRoom(deadline);
}

void Database::SetLogLimits(const LogLimits& limits) {
    limits_ = limits;
    log_->SetLimits(limits);
}

void Database::SyncCommits(bool on) {
    syncCommits_ = on;
    log_->SyncCommits(on);
}

bool Database::LogFull() {
    return log_->Full();
}

void Database::Shrink() {
    log_->Shrink();
}

std::vector<std::string> Database::TakeNews() {
    return log_->TakeNews();
}

std::vector<std::pair<std::string, PreferenceValue>> Database::Preferences() {
    std::vector<std::pair<std::string, PreferenceValue>> values;
    if (!connection_->HasTable(kPreferences)) return values;
    if (connection_->Columns(kPreferences) != std::vector<std::string>{"Key", "Value"}) {
        throw Damaged("its table of preferences has columns that this game does not know");
    }
    SQLite::Statement query =
        connection_->Query(fmt::format("SELECT Key, Value FROM {} ORDER BY Key", Quoted(kPreferences)));
    while (query.executeStep()) {
        const SQLite::Column value = query.getColumn(1);
        std::string key = query.getColumn(0).getString();
        if (value.isInteger()) {
            // 3000000000 reads as 2147483647.
            values.emplace_back(std::move(key), Saturate(value.getInt64()));
        } else if (value.isFloat()) {
            values.emplace_back(std::move(key), static_cast<float>(value.getDouble()));
        } else {
            values.emplace_back(std::move(key), value.getString());
        }
    }
    return values;
}

// Value has no declared type, so SQLite keeps integers, floats and text as they were bound, and
// `Preferences` can tell them apart. NOT NULL is spelled out because SQLite otherwise allows null
// in a text primary key.
void Database::CreatePreferences() {
    if (preferencesExist_) return;
    Write(fmt::format("CREATE TABLE IF NOT EXISTS {} (Key TEXT PRIMARY KEY NOT NULL, Value)", Quoted(kPreferences)));
    preferencesExist_ = true;
}

void Database::SetPreference(const std::string& key, const PreferenceValue& value) {
    CreatePreferences();
    // `Write` binds only rows of integers, so text and floats are bound here, and the log has to
    // be prepared here too.
    log_->BeforeWriting();
    connection_->Run(fmt::format("REPLACE INTO {} VALUES (?, ?)", Quoted(kPreferences)),
                     [&](SQLite::Statement& statement) {
                         statement.bind(1, key);
                         std::visit([&](const auto& v) { statement.bind(2, v); }, value);
                     });
}

void Database::DeletePreference(const std::string& key) {
    // Deleting from a table that does not exist would throw; deleting an absent key changes
    // nothing.
    CreatePreferences();
    log_->BeforeWriting();
    connection_->Run(fmt::format("DELETE FROM {} WHERE Key = ?", Quoted(kPreferences)),
                     [&](SQLite::Statement& statement) { statement.bind(1, key); });
}

// Columns are selected by name, so the row follows the layout even where the file orders them
// differently.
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
    // A plain insert leaves the auto-increment key null, and SQLite chooses it. Without such a
    // column the index is the column count, which matches no parameter. A replace binds the key,
    // since it decides which row is overwritten.
    Write(fmt::format("{} INTO {} ({}) VALUES ({})", replace ? "REPLACE" : "INSERT", Quoted(table.name),
                      List(table, Name), marks),
          row, replace ? -1 : static_cast<int>(automatic - table.columns.begin()));
    return connection_->LastKey();
}

bool Database::UpdateRow(const TableLayout& table, const TableRow& row) {
    const int key = table.KeyIndex();
    const std::string assignments = List(table, [](const Column& column) { return Name(column) + " = ?"; });
    // The numbered mark reuses the key already bound for the assignments. With Id, Level and key
    // index 0: SET "Id" = ?, "Level" = ? WHERE "Id" = ?1, so two values fill three marks.
    const std::string sql = fmt::format("UPDATE {} SET {} WHERE {} = ?{}", Quoted(table.name), assignments,
                                        Name(table.columns[key]), key + 1);
    return Write(sql, row) > 0;
}

}  // namespace brumvale
