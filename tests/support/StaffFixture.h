#pragma once

#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/customers/CafeCounter.h"
#include "game/customers/TableManager.h"
#include "game/floor/PlayerController.h"
#include "game/floor/TrashProducer.h"
#include "game/meta/UIManager.h"
#include "game/staff/AITaskManager.h"
#include "game/staff/AITaskManagerPizzaCycle.h"
#include "support/GameFixture.h"

namespace brumvale {

/// The real shop with employees in it.
class StaffFixture : public GameFixture {
protected:
    /// Saves a head count, and one level for both their speed and their capacity.
    static void SaveStaff(int employees, int level = 0) {
        GameConstants::SaveInt("staff_employeeCount", employees);
        GameConstants::SaveInt("staff_speedLevel", level);
        GameConstants::SaveInt("staff_capacityLevel", level);
    }

    static AITaskManager& Employee(int index = 0) { return *Game().Employee.at(index); }
    static UIManager& Hud() { return *UIManager::instance; }

    /// Leaves trash on the next clean table of the donut wing, as a meal would.
    static TableManager& SoilTable() {
        CafeCounter& wing = *Game().cafeCounter;
        TableManager& table = *wing.AvailableTablesForDinning.at(0);
        table._trashProducer->ProduceTrash();
        wing.DeleteTableFromAvailableTableList(table);
        wing.InsertTableInDirtyTablesList(table);
        return table;
    }
};

}  // namespace brumvale
