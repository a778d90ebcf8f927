#pragma once

#include <vector>

#include "content/kit/Model.h"

/// Dining furniture, centred on the table. The north side is always free for whoever clears it. `model` is -1 for the
/// default and 0 to 2 for the upgrades.
namespace brumvale::models {

enum class TableSet {
    Small,   ///< Round, radius 0.85, two chairs.
    Deluxe,  ///< The level-2 small table.
    Pizza,   ///< As large as the small one.
    Big,     ///< 2.2 by 2.2, four chairs.
    Sofa,    ///< 1.6 by 2.2, with a sofa for three (1.1 by 3.7, centred at x = 1.4) on its east side.
};

inline constexpr float kTableHeight = 1;
inline constexpr float kSeatHeight = 0.55f;
/// Of the room that a chair takes, back and all.
inline constexpr Vec3 kChairSize{0.8f, 1, 0.8f};

/// Where a diner's root goes, and the way they face.
struct Seat {
    Vec3 at;
    float yaw;
};
std::vector<Seat> Seats(TableSet set);

/// The table alone; the sofa counts as part of its table.
Model Table(TableSet set, int model);
/// One chair, for a diner who faces +z. Empty for the sofa.
Model Chair(TableSet set, int model);
/// The table with a chair at every seat.
Model TableWithChairs(TableSet set, int model);
/// A bare small table with two stools, slim enough to vanish inside any model of the deluxe set.
Model PlainTable();

}  // namespace brumvale::models
