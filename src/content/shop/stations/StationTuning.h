#pragma once

#include <vector>

#include "engine/storage/TuningFile.h"

namespace brumvale {

/// What each of a machine's three models does.
struct MachineModels {
    std::vector<float> speeds;
    std::vector<int> limits;
};

/// The stations' tuning file, read with checks.
class StationTuning {
public:
    StationTuning();

    int SpecialPrice() const { return file.Int("special_price", 1); }
    /// `kind` is a table under `machines`.
    MachineModels Machine(std::string_view kind) const;
    std::vector<int> PackingLimits() const;

    const TuningFile file;
};

}  // namespace brumvale
