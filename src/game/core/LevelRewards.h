#pragma once

namespace brumvale {

/// What completing a level pays and announces.
struct LevelRewards {
    int zoneUnlocked = 0;
    bool hasCashReward = false;
    bool hasDiamondReward = false;
    int cashReward = 0;
    int diamondReward = 0;
    bool disturbingCustomer = false;
};

}  // namespace brumvale
