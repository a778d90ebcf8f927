#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brumvale {

enum class ColumnKey { None, Primary, AutoIncrement };

/// The names of a table and its columns, all of which hold 32-bit integers.
struct TableLayout {
    struct Column {
        std::string name;
        ColumnKey key;
    };

    std::string name;
    std::vector<Column> columns;

    /// The place of the key among the columns. A table without one throws.
    int KeyIndex() const;
};

/// A record's values in the order of its columns.
using TableRow = std::vector<std::int32_t>;

/// How a record is stored. Each record type describes itself:
///
///     static Table<Wallet> Describe() { return {"Wallet", {{"Id", &Wallet::id, ColumnKey::Primary}, ...}}; }
template <class Record>
class Table {
public:
    struct Field {
        const char* name;
        std::int32_t Record::*member;
        ColumnKey key = ColumnKey::None;
    };

    Table(std::string name, std::vector<Field> fields) : layout_{std::move(name), {}}, fields_(std::move(fields)) {
        for (const Field& field : fields_) layout_.columns.push_back({field.name, field.key});
    }

    static const Table& Get() {
        static const Table table = Record::Describe();
        return table;
    }

    const TableLayout& Layout() const { return layout_; }

    TableRow ToRow(const Record& record) const {
        TableRow row;
        for (const Field& field : fields_) row.push_back(record.*field.member);
        return row;
    }

    Record FromRow(const TableRow& row) const {
        Record record{};
        for (std::size_t i = 0; i < fields_.size(); ++i) record.*fields_[i].member = row[i];
        return record;
    }

private:
    TableLayout layout_;
    std::vector<Field> fields_;
};

}  // namespace brumvale
