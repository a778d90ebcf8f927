#include "engine/storage/SaveFile.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace brumvale {

SaveFile::Batch::Batch(SaveFile& file) : file_(file), mark_(file.journal_.size()) {
    ++file_.batches_;
}

SaveFile::Batch::~Batch() {
    --file_.batches_;
    if (!committed_) file_.Restore(mark_);
    if (file_.batches_ == 0) file_.journal_.clear();
}

SaveFile::SaveFile(const std::filesystem::path& folder) : path_(folder / kFileName) {
    Open();
}

SaveFile::~SaveFile() {
    // The last changes are not left for a next frame. What cannot be saved within the budget is lost, as with a kill.
    if (!database_) return;
    const auto deadline = std::chrono::steady_clock::now() + kQuitBudget;
    database_->WaitWhenBusy(kQuitBudget);
    // A write that met the checkpointer as it started the log afresh is tried again at once: it fails so without
    // waiting, as the file changed under it.
    while (!Save() && std::chrono::steady_clock::now() < deadline) {
    }
}

void SaveFile::Open() {
    std::vector<std::pair<std::string, PreferenceValue>> stored;
    try {
        database_.emplace(path_, logLimits_);
        stored = database_->Preferences();
    } catch (const std::exception& error) {
        Refuse(error);
        return;
    }
    refusal_.reset();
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

bool SaveFile::Pending() const {
    return !dirtyRows_.empty() || !dirtyValues_.empty() ||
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

const PreferenceValue* SaveFile::Value(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

void SaveFile::SetValue(std::string_view key, PreferenceValue value) {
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
    if (database_) {
        for (const std::string& news : database_->TakeNews()) Log::Warning("The save {} {}", path_.string(), news);
    }
    // A frame that would make the log longer than it may be leaves its changes to a next, once it has been copied.
    if (database_ && database_->LogFull()) {
        ++deferredFrames_;
        return;
    }
    Save();
}

bool SaveFile::Save() {
    if (!database_ || crashed_ || !Pending()) return true;
    const std::uint32_t ownWrites = database_->OwnWrites();
    try {
        database_->ReconnectIfWritable();
        WritePending();
    } catch (const Crash&) {
        // As after a kill, the file holds what the last commit left, and nothing more is written to it.
        crashed_ = true;
        database_.reset();
        return true;
    } catch (const std::exception& error) {
        if (!Database::IsBusy(error)) {
            database_->Shrink();
        } else if (ownWrites % 2 != 0 || database_->OwnWrites() != ownWrites) {
            // The save's own log being started afresh: the next frame writes the changes.
            ++deferredFrames_;
            return false;
        }
        Fail(error);
        return !Database::IsBusy(error);
    }

    busyTries_ = 0;
    for (auto& [name, table] : tables_) table.inFile = true;
    dirtyRows_.clear();
    dirtyValues_.clear();
    if (std::exchange(problem_, std::nullopt)) Log::Info("Progress is saved again");
    return true;
}

bool SaveFile::FlushDurably() {
    if (!database_ || crashed_) return false;
    try {
        database_->SyncCommits(true);
    } catch (const std::exception& error) {
        Fail(error);
        return false;
    }
    Save();
    if (!database_) return false;
    try {
        database_->SyncCommits(false);
    } catch (const std::exception&) {
        // The commits stay synced, which costs time and nothing else.
    }
    return !Pending();
}

}  // namespace brumvale
