#include "engine/storage/SaveFile.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace brumvale {
namespace {

/// Collects the members of the old preferences file's one object as it is read, without building the document: a
/// file of millions of keys is read in one pass. Members of other types than the three are skipped.
class OldPreferencesReader : public nlohmann::json_sax<nlohmann::json> {
public:
    std::map<std::string, PreferenceValue, std::less<>> values;
    bool whole = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t value) override { return Whole(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return value > static_cast<number_unsigned_t>(std::numeric_limits<int>::max()) || Whole(value);
    }
    bool number_float(number_float_t value, const string_t&) override {
        if (depth_ == 1 && std::abs(value) <= std::numeric_limits<float>::max())
            values[key_] = static_cast<float>(value);
        return true;
    }
    bool string(string_t& value) override {
        if (depth_ == 1) values[key_] = std::move(value);
        return true;
    }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(true); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(false); }
    bool end_array() override { return Leave(); }
    bool key(string_t& key) override {
        if (depth_ == 1) key_ = std::move(key);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Whole(std::int64_t value) {
        using Limits = std::numeric_limits<int>;
        if (depth_ == 1 && value >= Limits::min() && value <= Limits::max()) values[key_] = static_cast<int>(value);
        return true;
    }
    /// Only an object may hold the rest.
    bool Enter(bool object) {
        if (depth_ == 0 && !object) return false;
        ++depth_;
        return true;
    }
    bool Leave() {
        whole = --depth_ == 0;
        return true;
    }

    int depth_ = 0;
    std::string key_;
};

/// The old preferences file, or nothing when it cannot be understood.
std::optional<std::map<std::string, PreferenceValue, std::less<>>> ReadPreferencesFile(
    const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    OldPreferencesReader reader;
    if (!nlohmann::json::sax_parse(stream, &reader) || !reader.whole) return std::nullopt;
    return std::move(reader.values);
}

/// Moves `file` out of the way under a name that is not taken yet, and returns that name.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view suffix, std::error_code& error) {
    std::string aside = file.string() + std::string(suffix);
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = fmt::format("{}{}{}", file.string(), suffix, copy);
    }
    std::filesystem::rename(file, aside, error);
    return aside;
}

}  // namespace

SaveFile::Batch::Batch(SaveFile& file) : file_(file), mark_(file.journal_.size()) {
    ++file_.batches_;
}

SaveFile::Batch::~Batch() {
    --file_.batches_;
    if (!committed_) file_.Restore(mark_);
    if (file_.batches_ == 0) file_.journal_.clear();
}

SaveFile::SaveFile(const std::filesystem::path& folder) : folder_(folder), path_(folder / kFileName) {
    Open();
}

SaveFile::~SaveFile() {
    // The last changes are not left for a next frame.
    if (database_) database_->WaitWhenBusy();
    Flush();
}

void SaveFile::Open() {
    std::vector<std::pair<std::string, PreferenceValue>> stored;
    try {
        database_.emplace(path_);
        database_->SetLogLimits(logLimits_);
        stored = database_->Preferences();
    } catch (const std::exception& error) {
        Refuse(error);
        return;
    }
    refusal_.reset();
    // Preferences that are already in the save file were imported before; the old file is stale.
    if (stored.empty()) ImportOldPreferences();
    for (auto& [key, value] : stored) {
        dirtyValues_.erase(key);
        values_.insert_or_assign(std::move(key), std::move(value));
    }
}

void SaveFile::Reopen() {
    if (!MayOpenLater()) return;
    Open();
    if (!database_) return;
    try {
        for (auto& [name, table] : tables_) {
            for (TableRow& row : database_->All(*table.layout)) {
                const std::int32_t key = row[table.layout->KeyIndex()];
                dirtyRows_.erase({name, key});
                table.rows.insert_or_assign(key, std::move(row));
            }
        }
    } catch (const std::exception& error) {
        Refuse(error);
    }
}

void SaveFile::Refuse(const std::exception& error) {
    // Before anything was written, so the file stays as it was found.
    database_.reset();
    refusal_ = error.what();
    damaged_ = dynamic_cast<const Database::Damaged*>(&error) != nullptr;
}

void SaveFile::ImportOldPreferences() {
    const std::filesystem::path file = folder_ / kOldPreferences;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    const auto values = ReadPreferencesFile(file);
    if (!values) {
        const std::filesystem::path aside = MoveAside(file, ".unreadable", error);
        Log::Warning("Cannot read {}; {}", file.string(), error ? error.message() : "it is kept as " + aside.string());
        return;
    }
    oldValues_ = std::move(*values);
    importing_ = true;
}

void SaveFile::TakeOver(std::string_view key) {
    if (oldValues_.empty() || values_.contains(key)) return;
    const auto found = oldValues_.find(key);
    if (found == oldValues_.end()) return;
    auto old = oldValues_.extract(found);
    dirtyValues_.insert(old.key());
    imported_.insert(old.key());
    values_.insert(std::move(old));
}

void SaveFile::LeaveUnusedOldValues() {
    if (!std::exchange(importing_, false)) return;
    Log::Info("Took {} preferences over from {}; {} that this game does not use were left in it", imported_.size(),
              (folder_ / kOldPreferences).string(), oldValues_.size());
    oldValues_.clear();
    imported_.clear();
    oldPreferencesRead_ = true;
}

void SaveFile::ForgetImportedValues(const std::vector<std::string_view>& keep) {
    for (const std::string_view key : keep) TakeOver(key);
    for (const std::string& key : std::exchange(imported_, {})) {
        if (std::ranges::find(keep, key) == keep.end()) DeleteValue(key);
    }
    oldValues_.clear();
    if (std::exchange(importing_, false)) oldPreferencesRead_ = true;
}

bool SaveFile::Pending() const {
    return !dirtyRows_.empty() || !dirtyValues_.empty() || oldPreferencesRead_ ||
           std::ranges::any_of(tables_, [](const auto& table) { return !table.second.inFile; });
}

void SaveFile::Load(const TableLayout& table) {
    Rows& rows = tables_[table.name];
    if (rows.layout) return;
    rows.layout = &table;
    tableOrder_.push_back(table.name);
    if (!database_) return;
    try {
        for (TableRow& row : database_->All(table)) rows.rows.insert_or_assign(row[table.KeyIndex()], std::move(row));
    } catch (const std::exception& error) {
        Refuse(error);
        throw;
    }
}

std::int32_t SaveFile::Insert(const TableLayout& table, TableRow row) {
    const auto& rows = tables_.at(table.name).rows;
    const auto automatic = std::ranges::find(table.columns, ColumnKey::AutoIncrement, &TableLayout::Column::key);
    if (automatic != table.columns.end()) {
        row[automatic - table.columns.begin()] = rows.empty() ? 1 : rows.rbegin()->first + 1;
    }
    Put(table, row);
    return row[table.KeyIndex()];
}

void SaveFile::Put(const TableLayout& table, TableRow row) {
    auto& rows = tables_.at(table.name).rows;
    const std::int32_t key = row[table.KeyIndex()];
    const auto old = rows.find(key);
    if (old != rows.end() && old->second == row) return;
    if (batches_ > 0) {
        journal_.push_back(
            {.table = table.name, .key = key, .row = old == rows.end() ? std::nullopt : std::optional(old->second)});
    }
    rows.insert_or_assign(key, std::move(row));
    dirtyRows_.emplace(table.name, key);
}

const PreferenceValue* SaveFile::Value(std::string_view key) {
    TakeOver(key);
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

void SaveFile::SetValue(std::string_view key, PreferenceValue value) {
    TakeOver(key);
    const auto old = values_.find(key);
    if (old != values_.end() && old->second == value) return;
    if (batches_ > 0) {
        journal_.push_back(
            {.valueKey = std::string(key), .value = old == values_.end() ? std::nullopt : std::optional(old->second)});
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    dirtyValues_.emplace(key);
}

void SaveFile::DeleteValue(std::string_view key) {
    TakeOver(key);
    const auto old = values_.find(key);
    if (old == values_.end()) return;
    if (batches_ > 0) journal_.push_back({.valueKey = std::string(key), .value = old->second});
    values_.erase(old);
    dirtyValues_.emplace(key);
}

void SaveFile::Restore(std::size_t mark) {
    while (journal_.size() > mark) {
        Undo undo = std::move(journal_.back());
        journal_.pop_back();
        if (!undo.table.empty()) {
            auto& rows = tables_.at(undo.table).rows;
            if (undo.row) {
                rows.insert_or_assign(undo.key, std::move(*undo.row));
            } else {
                rows.erase(undo.key);
            }
            // Left marked: writing what the file already holds does no harm.
            dirtyRows_.emplace(undo.table, undo.key);
        } else {
            if (undo.value) {
                values_.insert_or_assign(undo.valueKey, std::move(*undo.value));
            } else {
                values_.erase(undo.valueKey);
            }
            dirtyValues_.insert(undo.valueKey);
        }
    }
}

void SaveFile::Write(std::string_view what, const std::function<void()>& write) {
    if (fault_) fault_(writes_, what);
    ++writes_;
    write();
}

void SaveFile::WritePending() {
    Database::Transaction transaction(*database_);
    for (const std::string& name : tableOrder_) {
        const Rows& table = tables_.at(name);
        if (!table.inFile) Write("table " + name, [&] { database_->Create(*table.layout); });
    }
    for (const auto& [name, key] : dirtyRows_) {
        const Rows& table = tables_.at(name);
        const auto row = table.rows.find(key);
        // A row that an abandoned batch had added is absent from the file too.
        if (row == table.rows.end()) continue;
        Write(fault_ ? fmt::format("{} {}", name, key) : "",
              [&] { database_->InsertRow(*table.layout, row->second, true); });
    }
    for (const std::string& key : dirtyValues_) {
        const auto found = values_.find(key);
        const PreferenceValue* value = found == values_.end() ? nullptr : &found->second;
        Write(fault_ ? "preference " + key : "",
              [&] { value ? database_->SetPreference(key, *value) : database_->DeletePreference(key); });
    }
    Write("commit", [&] { transaction.Commit(); });
}

void SaveFile::SetLogLimits(const LogLimits& limits) {
    logLimits_ = limits;
    if (database_) database_->SetLogLimits(limits);
}

void SaveFile::Fail(const std::exception& error) {
    if (Database::IsBusy(error)) ++busyFrames_;
    // Another program that writes for a moment is waited out for a frame or two; one that stays is told.
    if (Database::IsBusy(error) && ++busyTries_ < kQuietBusyTries) return;
    if (!problem_) Log::Warning("Cannot save progress to {}: {}", path_.string(), error.what());
    problem_ = error.what();
}

void SaveFile::Flush() {
    if (!database_ || crashed_ || !Pending()) return;
    for (bool retried = false;; retried = true) {
        try {
            WritePending();
            break;
        } catch (const Crash&) {
            // As after a kill, the file holds what the last commit left, and nothing more is written to it.
            crashed_ = true;
            database_.reset();
            return;
        } catch (const std::exception& error) {
            // The file's own log being started afresh on the checkpointer's thread keeps it busy for a moment: once
            // that is done, the changes are written at once.
            if (!retried && Database::IsBusy(error) && database_->WaitForItsLog()) continue;
            Fail(error);
            return;
        }
    }

    busyTries_ = 0;
    for (auto& [name, table] : tables_) table.inFile = true;
    dirtyRows_.clear();
    dirtyValues_.clear();
    if (std::exchange(problem_, std::nullopt)) Log::Info("Progress is saved again");
    if (std::exchange(oldPreferencesRead_, false)) {
        const std::filesystem::path old = folder_ / kOldPreferences;
        std::error_code error;
        MoveAside(old, ".imported", error);
        if (error) Log::Warning("Cannot rename {}: {}", old.string(), error.message());
    }
}

}  // namespace brumvale
