#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/timing/Routine.h"

namespace brumvale {

class Moves;
struct ShopView;

/// Something worth doing right now.
struct Errand {
    /// Errands of one name share the time they were last done.
    std::string name;
    /// How much it matters. It counts for more the longer it has been left and the nearer it is.
    float weight;
    Vec3 place;
    std::function<Routine()> run;
};

using Errands = std::vector<Errand>;

/// Goes before all ordinary work.
inline constexpr float kUrgent = 1000;

}  // namespace brumvale
