#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace brumvale {

/// Springs a set of objects up one after the other whenever it is enabled.
class PopObjects : public Component {
public:
    Handles<Object> objectsToPopUp;

private:
    void OnEnable() override;
    Routine PopUp();

    std::vector<Vec3> initialScale;
};

}  // namespace brumvale
