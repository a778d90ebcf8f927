#pragma once

#include "game/floor/kitchen/PickArea.h"

namespace brumvale {

/// The pick-up area of a donut machine.
class DonutPickBehaviour : public PickArea {
public:
    DonutPickBehaviour() : PickArea(kDonuts) {}

private:
    void OnPick() override;
};

}  // namespace brumvale
