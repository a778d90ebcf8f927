#pragma once

#include "engine/core/Lists.h"
#include "game/customers/TableManager.h"

namespace brumvale {

/// The register of a wing's tables: those with a seat to give out, and those that wait to be cleaned.
class CafeCounter : public Component {
public:
    void InsertTableInAvailableTableList(TableManager& table) { AddIfAbsent(AvailableTablesForDinning, &table); }
    void DeleteTableFromAvailableTableList(TableManager& table) { std::erase(AvailableTablesForDinning, &table); }
    void InsertTableInDirtyTablesList(TableManager& table) { AddIfAbsent(DirtyTables, &table); }
    void DeleteTableFromDirtyTablesList(TableManager& table) { std::erase(DirtyTables, &table); }

    // Oldest first.
    Handles<TableManager> AvailableTablesForDinning;
    Handles<TableManager> DirtyTables;
};

}  // namespace brumvale
