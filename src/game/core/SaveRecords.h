#pragma once

#include <cstdint>

#include "engine/storage/Table.h"

namespace brumvale {

// The rows of the save file. Table and column names are its format: never rename one.

/// The single row of the player's balances.
struct UserInfo {
    std::int32_t Id = 0;
    std::int32_t StarsKey = 0;
    std::int32_t MoneyKey = 0;
    std::int32_t CurrentLevelKey = 0;
    std::int32_t DiamondKey = 0;
    std::int32_t SkinIndex = 0;

    static Table<UserInfo> Describe() {
        return {"UserInfo",
                {{"Id", &UserInfo::Id, ColumnKey::AutoIncrement},
                 {"StarsKey", &UserInfo::StarsKey},
                 {"MoneyKey", &UserInfo::MoneyKey},
                 {"CurrentLevelKey", &UserInfo::CurrentLevelKey},
                 {"DiamondKey", &UserInfo::DiamondKey},
                 {"SkinIndex", &UserInfo::SkinIndex}}};
    }
};

/// How far an area or a station has been paid for.
struct LandInfo {
    std::int32_t Index = 0;
    std::int32_t PriceKey = 0;  ///< Part of the format; always 0.
    std::int32_t PriceRemainingKey = 0;
    std::int32_t IsPurchasedKey = 0;

    static Table<LandInfo> Describe() {
        return {"LandInfo",
                {{"Index", &LandInfo::Index, ColumnKey::Primary},
                 {"PriceKey", &LandInfo::PriceKey},
                 {"PriceRemainingKey", &LandInfo::PriceRemainingKey},
                 {"IsPurchasedKey", &LandInfo::IsPurchasedKey}}};
    }
};

/// The sold units that wait on a money pile.
struct StockPileAmount {
    std::int32_t Index = 0;
    std::int32_t StockPileAmountKey = 0;

    static Table<StockPileAmount> Describe() {
        return {"StockPileAmount",
                {{"Index", &StockPileAmount::Index, ColumnKey::Primary},
                 {"StockPileAmountKey", &StockPileAmount::StockPileAmountKey}}};
    }
};

/// Whether a station's special model has been taken.
struct ExtraStarInfo {
    std::int32_t Index = 0;
    std::int32_t ExtraStarKey = 0;

    static Table<ExtraStarInfo> Describe() {
        return {"ExtraStarInfo",
                {{"Index", &ExtraStarInfo::Index, ColumnKey::Primary}, {"ExtraStarKey", &ExtraStarInfo::ExtraStarKey}}};
    }
};

}  // namespace brumvale
