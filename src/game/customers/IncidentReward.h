#pragma once

#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/floor/MoneyCollect.h"

namespace brumvale {

/// Pays the player for ending a phone call or waking a diner.
inline void PayIncidentReward() {
    constexpr int kReward = 50;
    SQLiteDatabaseManager::AddMoney(kReward);
    GameManager::instance->moneyCollectObject->ShowCashAnimation();
}

}  // namespace brumvale
