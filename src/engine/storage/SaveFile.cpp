#include "engine/storage/SaveFile.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace brumvale {

SaveFile::Batch::Batch(SaveFile& file) : file_(file), mark_(file.image_.OpenBatch()) {}

SaveFile::Batch::~Batch() {
    file_.image_.CloseBatch(mark_, committed_);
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
    image_.Read(std::move(stored));
}

void SaveFile::Reopen() {
    if (!MayOpenLater()) return;
    Open();
    if (!database_) return;
    try {
        for (const TableLayout* table : image_.Tables()) image_.Read(*table, database_->All(*table));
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

void SaveFile::Load(const TableLayout& table) {
    if (!image_.AddTable(table) || !database_) return;
    try {
        image_.Read(table, database_->All(table));
    } catch (const std::exception& error) {
        Refuse(error);
        throw;
    }
}

void SaveFile::Write(std::string_view what, const std::function<void()>& write) {
    if (fault_) fault_(writes_, what);
    ++writes_;
    write();
}

void SaveFile::WritePending() {
    Database::Transaction transaction(*database_);
    for (const TableLayout* table : image_.NewTables()) {
        Write("table " + table->name, [&] { database_->Create(*table); });
    }
    for (const auto& [table, row] : image_.ChangedRows()) {
        Write(fault_ ? fmt::format("{} {}", table->name, (*row)[table->KeyIndex()]) : "",
              [&] { database_->InsertRow(*table, *row, true); });
    }
    for (const auto& [key, value] : image_.ChangedValues()) {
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
    image_.Written();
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
