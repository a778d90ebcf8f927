#include "engine/storage/Connection.h"

#include <algorithm>
#include <limits>

#include "engine/core/Lists.h"

namespace brumvale {
namespace {

/// SQLite gives the log and its index the mode of the database file when it makes them. A game that found the file
/// read-only thus leaves them read-only, and they would keep every later game from writing to it once it can be
/// written again.
std::string MatchSideFiles(const std::filesystem::path& file) {
    using std::filesystem::perms;
    std::error_code error;
    const perms mode = std::filesystem::status(file, error).permissions();
    if (error || (mode & perms::owner_write) == perms::none) return file.string();
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file.string() + suffix;
        const perms sideMode = std::filesystem::status(side, error).permissions();
        if (!error && sideMode != perms::unknown && (sideMode & perms::owner_write) == perms::none) {
            std::filesystem::permissions(side, mode, error);
        }
    }
    return file.string();
}

TableRow Row(SQLite::Statement& statement) {
    TableRow row;
    for (int i = 0; i < statement.getColumnCount(); ++i) row.push_back(Saturate(statement.getColumn(i).getInt64()));
    return row;
}

}  // namespace

std::int32_t Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

Connection::Connection(const std::filesystem::path& file)
    : file_(file), database_(MatchSideFiles(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    Check();
}

void Connection::Check() {
    const std::string found = database_.execAndGet("PRAGMA quick_check").getString();
    if (found == "ok") return;
    // A page that the disk failed to give reads as damage too, and its text need not say why. A damaged file is found
    // so again by a connection of its own, which reads every page anew; a read that failed for a moment is not.
    // What cannot be read at all throws as it is: SQLite's code tells a damaged file from a disk that fails.
    const std::string again =
        SQLite::Database(file_.string(), SQLite::OPEN_READWRITE).execAndGet("PRAGMA quick_check").getString();
    if (again != found) throw std::runtime_error(file_.string() + " cannot be read now: its pages read differently");
    throw DamagedFile(file_.string() + " is damaged");
}

bool Connection::IsBusy(const std::exception& error) {
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
    return failure && PrimaryCode(*failure) == SQLITE_BUSY;
}

int Connection::Run(const std::string& sql, const TableRow& parameters, int leftNull) {
    return Run(sql, [&](SQLite::Statement& statement) {
        for (int i = 0; i < Count(parameters); ++i) {
            if (i != leftNull) statement.bind(i + 1, parameters[i]);
        }
    });
}

std::optional<TableRow> Connection::Ask(const std::string& sql, const TableRow& parameters) {
    SQLite::Statement& statement = Statement(sql);
    for (int i = 0; i < Count(parameters); ++i) statement.bind(i + 1, parameters[i]);
    return Stepping(statement, [&]() -> std::optional<TableRow> {
        if (!statement.executeStep()) return std::nullopt;
        return Row(statement);
    });
}

std::vector<TableRow> Connection::AskAll(const std::string& sql) {
    SQLite::Statement query(database_, sql);
    std::vector<TableRow> rows;
    while (query.executeStep()) rows.push_back(Row(query));
    return rows;
}

bool Connection::HasTable(const std::string& table) {
    SQLite::Statement query(database_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?");
    query.bind(1, table);
    return query.executeStep();
}

std::vector<std::string> Connection::Columns(const std::string& table) {
    SQLite::Statement query(database_, "SELECT name FROM pragma_table_info(?)");
    query.bind(1, table);
    std::vector<std::string> names;
    while (query.executeStep()) names.push_back(query.getColumn(0).getString());
    return names;
}

void Connection::RollBackAll() noexcept {
    if (Idle()) return;
    sqlite3_exec(Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

SQLite::Statement& Connection::Statement(const std::string& sql) {
    SQLite::Statement& statement = statements_.try_emplace(sql, database_, sql).first->second;
    statement.tryReset();
    statement.clearBindings();
    return statement;
}

}  // namespace brumvale
