/*
 * Keeps the save's rows and preferences in ordered maps, beside sets that mark which of them
 * differ from the file. A table has to be added before its rows can be read, put or looked up.
 * Changes go through `Put`, `SetValue` and `DeleteValue`, which skip those that alter nothing,
 * journal the old state while a batch is open, and then set the mark. A writer collects
 * `NewTables`, `ChangedRows` and `ChangedValues`, and calls `Written` once they are stored. The
 * collected pointers lead into the maps, so the image must not change in between.
 */
#include "engine/storage/SaveImage.h"

#include <algorithm>

namespace brumvale {

bool SaveImage::AddTable(const TableLayout& table) {
    Table& added = tables_[table.name];
    // The lookup above makes a missing entry, so a null layout is what tells a new table. Only the
    // address is kept: the layout must outlive the image.
    if (added.layout) return false;
    added.layout = &table;
    tableOrder_.push_back(table.name);
    return true;
}

void SaveImage::Read(const TableLayout& table, std::vector<TableRow> rows) {
    Rows& kept = tables_.at(table.name).rows;
    for (TableRow& row : rows) {
        const std::int32_t key = row[table.KeyIndex()];
        // Without its mark, the row just read is not written back. Rows that the file lacks keep
        // theirs.
        changedRows_.erase({table.name, key});
        kept.insert_or_assign(key, std::move(row));
    }
}

void SaveImage::Read(std::vector<std::pair<std::string, PreferenceValue>> values) {
    for (auto& [key, value] : values) {
        // The mark goes first, while `key` still holds its text; the next line moves it away.
        changedValues_.erase(key);
        values_.insert_or_assign(std::move(key), std::move(value));
    }
}

std::vector<const TableLayout*> SaveImage::Tables() const {
    std::vector<const TableLayout*> tables;
    for (const std::string& name : tableOrder_) tables.push_back(tables_.at(name).layout);
    return tables;
}

const SaveImage::Rows& SaveImage::RowsOf(const std::string& table) const {
    const auto found = tables_.find(table);
    if (found == tables_.end()) throw std::runtime_error("the table " + table + " is not loaded");
    return found->second.rows;
}

std::int32_t SaveImage::Insert(const TableLayout& table, TableRow row) {
    const Rows& rows = RowsOf(table.name);
    const auto automatic = std::ranges::find(table.columns, ColumnKey::AutoIncrement, &TableLayout::Column::key);
    if (automatic != table.columns.end()) {
        // With keys 1, 2 and 7 the new row gets 8: gaps are not filled, and a key the caller set
        // is overwritten.
        row[automatic - table.columns.begin()] = rows.empty() ? 1 : rows.rbegin()->first + 1;
    }
    Put(table, row);
    return row[table.KeyIndex()];
}

void SaveImage::Put(const TableLayout& table, TableRow row) {
    Rows& rows = tables_.at(table.name).rows;
    const std::int32_t key = row[table.KeyIndex()];
    const auto old = rows.find(key);
    // An equal row sets no mark, so it causes no write.
    if (old != rows.end() && old->second == row) return;
    // The old row is copied before it is overwritten. An empty `row` in the entry means there was
    // none, and undoing then erases.
    if (journal_.Recording()) {
        journal_.Record(
            {.table = table.name, .key = key, .row = old == rows.end() ? std::nullopt : std::optional(old->second)});
    }
    rows.insert_or_assign(key, std::move(row));
    changedRows_.emplace(table.name, key);
}

const PreferenceValue* SaveImage::Value(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

void SaveImage::SetValue(std::string_view key, PreferenceValue value) {
    const auto old = values_.find(key);
    if (old != values_.end() && old->second == value) return;
    if (journal_.Recording()) {
        journal_.Record(
            {.valueKey = std::string(key), .value = old == values_.end() ? std::nullopt : std::optional(old->second)});
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    changedValues_.emplace(key);
}

void SaveImage::DeleteValue(std::string_view key) {
    const auto old = values_.find(key);
    if (old == values_.end()) return;
    if (journal_.Recording()) journal_.Record({.valueKey = std::string(key), .value = old->second});
    values_.erase(old);
    // The mark outlives the value: a marked key that is no longer in `values_` is how
    // `ChangedValues` reports a deletion.
    changedValues_.emplace(key);
}

void SaveImage::CloseBatch(std::size_t mark, bool committed) {
    // A value of 5 set to 6 and then to 7 leaves 5 and 6 in the journal; putting back 6 first and
    // 5 last ends at 5.
    journal_.Close(mark, committed, [this](UndoJournal::Undo undo) { PutBack(std::move(undo)); });
}

// Writes to the maps directly, since `Put` or `SetValue` would journal the undoing itself while an
// outer batch is open.
void SaveImage::PutBack(UndoJournal::Undo undo) {
    // Left marked as changed: writing what the file already holds does no harm.
    if (!undo.table.empty()) {
        Rows& rows = tables_.at(undo.table).rows;
        if (undo.row) {
            rows.insert_or_assign(undo.key, std::move(*undo.row));
        } else {
            rows.erase(undo.key);
        }
        changedRows_.emplace(undo.table, undo.key);
    } else {
        if (undo.value) {
            values_.insert_or_assign(undo.valueKey, std::move(*undo.value));
        } else {
            values_.erase(undo.valueKey);
        }
        changedValues_.insert(undo.valueKey);
    }
}

bool SaveImage::Pending() const {
    return !changedRows_.empty() || !changedValues_.empty() ||
           std::ranges::any_of(tables_, [](const auto& table) { return !table.second.inFile; });
}

std::vector<const TableLayout*> SaveImage::NewTables() const {
    std::vector<const TableLayout*> tables;
    for (const std::string& name : tableOrder_) {
        const Table& table = tables_.at(name);
        if (!table.inFile) tables.push_back(table.layout);
    }
    return tables;
}

std::vector<std::pair<const TableLayout*, const TableRow*>> SaveImage::ChangedRows() const {
    std::vector<std::pair<const TableLayout*, const TableRow*>> changed;
    for (const auto& [name, key] : changedRows_) {
        const Table& table = tables_.at(name);
        const auto row = table.rows.find(key);
        // A row that an abandoned batch had added is absent from the file too.
        if (row != table.rows.end()) changed.emplace_back(table.layout, &row->second);
    }
    return changed;
}

std::vector<std::pair<std::string, const PreferenceValue*>> SaveImage::ChangedValues() const {
    std::vector<std::pair<std::string, const PreferenceValue*>> changed;
    // `Value` gives null for a deleted preference, and the null is passed on.
    for (const std::string& key : changedValues_) changed.emplace_back(key, Value(key));
    return changed;
}

// Clears every mark at once, so it belongs after a write that succeeded; called earlier, a failed
// write would leave its changes unmarked.
void SaveImage::Written() {
    for (auto& [name, table] : tables_) table.inFile = true;
    changedRows_.clear();
    changedValues_.clear();
}

}  // namespace brumvale
