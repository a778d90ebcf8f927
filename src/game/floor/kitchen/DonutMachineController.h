#pragma once

#include "engine/scene/Wired.h"
#include "game/floor/kitchen/DonutMakerBehaviour.h"

namespace brumvale {

/// Makes a donut whenever the machine's animation says so, and one just after the machine is built.
class DonutMachineController : public Component {
public:
    void Makedonut() { donutMakerBehaviour->Make(*instantiatePoint, donutPlace); }

    Wired<DonutMakerBehaviour> donutMakerBehaviour;
    Wired<Object> instantiatePoint;
    Wired<Object> donutPlace;

private:
    static constexpr float kFirstDonutDelay = 0.5f;

    void Start() override { Invoke(&DonutMachineController::Makedonut, kFirstDonutDelay); }
};

}  // namespace brumvale
