/*
 * Gives each reward of a rewarded ad a fixed number. The values are written out, so adding or
 * moving an entry does not renumber the others.
 */
#pragma once

namespace brumvale {

/// What a rewarded ad pays for.
enum class RewardCode {
    StaffSpeed = 0,
    StaffCapacity = 1,
    StaffEmployee = 2,
    OfficeSpeed = 3,
    OfficeCapacity = 4,
    OfficeProfit = 5,
    TableUpgrade = 6,
    CounterUpgrade = 7,
    MachineUpgrade = 8,
    DriveThruUpgrade = 9,
    CapacityPowerup = 10,
    HoverboardPowerup = 11,
    SkateboardPowerup = 12,
    AdBreak = 13,
    LevelComplete = 14,
    PackingTableUpgrade = 15,
    ShopCoins = 16,     ///< Pays `AdsHandler::coinsToAdd`.
    ShopDiamonds = 17,  ///< Pays `AdsHandler::diamondsToAdd`.
    RobotPowerup = 18,
    Vault = 19,
    // 20 is not assigned; the numbering goes from 19 to 21.
    DeliveryReward = 21,
    SpinWheel = 22,
};

}  // namespace brumvale
