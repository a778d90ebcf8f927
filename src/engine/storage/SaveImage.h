#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/PreferenceValue.h"
#include "engine/storage/Table.h"
#include "engine/storage/UndoJournal.h"

namespace brumvale {

/// What the save holds in memory: the rows of each table, kept in the order of their keys, and the preferences, with
/// marks of what changed since they were last written, and the journal that undoes an abandoned batch.
class SaveImage {
public:
    using Rows = std::map<std::int32_t, TableRow>;

    /// Adds the table, empty; tells whether it is new.
    bool AddTable(const TableLayout& table);
    /// Rows and values read from the file win over what was set meanwhile.
    void Read(const TableLayout& table, std::vector<TableRow> rows);
    void Read(std::vector<std::pair<std::string, PreferenceValue>> values);
    /// The tables in the order they were added, which is the order they are made in.
    std::vector<const TableLayout*> Tables() const;
    /// Throws when the table was not added.
    const Rows& RowsOf(const std::string& table) const;

    /// An auto-increment key is chosen here, one above the largest; returns the key.
    std::int32_t Insert(const TableLayout& table, TableRow row);
    void Put(const TableLayout& table, TableRow row);
    const PreferenceValue* Value(std::string_view key) const;
    void SetValue(std::string_view key, PreferenceValue value);
    void DeleteValue(std::string_view key);

    std::size_t OpenBatch() { return journal_.Open(); }
    void CloseBatch(std::size_t mark, bool committed);

    /// Something has changed since the last write, or a table is not known to be in the file yet.
    bool Pending() const;
    /// What the next write takes: the tables not known to be in the file, the rows that changed, and the preferences
    /// that changed, without a value for one that was deleted.
    std::vector<const TableLayout*> NewTables() const;
    std::vector<std::pair<const TableLayout*, const TableRow*>> ChangedRows() const;
    std::vector<std::pair<std::string, const PreferenceValue*>> ChangedValues() const;
    /// All of it is in the file now.
    void Written();

private:
    struct Table {
        const TableLayout* layout = nullptr;
        Rows rows;
        bool inFile = false;
    };

    void PutBack(UndoJournal::Undo undo);

    std::map<std::string, Table, std::less<>> tables_;
    std::vector<std::string> tableOrder_;
    std::set<std::pair<std::string, std::int32_t>> changedRows_;
    std::map<std::string, PreferenceValue, std::less<>> values_;
    std::set<std::string, std::less<>> changedValues_;
    UndoJournal journal_;
};

}  // namespace brumvale
