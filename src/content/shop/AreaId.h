#pragma once

namespace brumvale {

/// The purchase areas, in the order of the chain: each reveals the next. `registry::Areas()` tells the rest of each.
enum class AreaId {
    MainGate,
    TableA,
    MachineA,
    DonutCounter,
    TableB,
    TableC,
    HrDesk,
    TableD,
    Office,
    MachineB,
    BigTableA,
    SkinRoom,
    DriveThru,
    Sofa,
    Toilets,
    SecondToilet,
    BigTableB,
    TakeAway,
    BackOffice,
    PizzaWing,
    PizzaTableA,
    PizzaCounter,
    PizzaTableB,
    PizzaTableC,
    PizzaMachineB,
    PizzaTableD,
};

inline constexpr int kAreaCount = static_cast<int>(AreaId::PizzaTableD) + 1;

}  // namespace brumvale
