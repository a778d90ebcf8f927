/*
 * Reads the speeds and limits of the machines and the limits of packing from the "stations"
 * tuning, and rejects a list whose length is not UpgradeStation::kModelCount.
 */
#include "content/shop/stations/StationTuning.h"

#include "content/shop/Shop.h"
#include "game/expansion/stations/UpgradeStation.h"

namespace brumvale {
namespace {

// One ceiling for machines and packing alike, since both go through Limits.
constexpr int kLargestStack = 50;

template <class Value>
std::vector<Value> PerModel(const TuningFile& table, std::string_view key, std::vector<Value> values) {
    if (values.size() != UpgradeStation::kModelCount) table.Reject(key, "one entry for each of the three models");
    return values;
}

std::vector<int> Limits(const TuningFile& table) {
    return PerModel(table, "limits", table.Ints("limits", 1, kLargestStack));
}

}  // namespace

StationTuning::StationTuning() : file(ReadTuning("stations")) {}

MachineModels StationTuning::Machine(std::string_view kind) const {
    // `kind` picks the inner table, so a rejected list is reported against that machine's own
    // entry.
    const TuningFile table = file.Table("machines").Table(kind);
    MachineModels machine;
    machine.speeds = PerModel(table, "speeds", table.Floats("speeds", 0.1f, 10));
    machine.limits = Limits(table);
    return machine;
}

std::vector<int> StationTuning::PackingLimits() const {
    return Limits(file.Table("packing"));
}

}  // namespace brumvale
