#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class CurrentTask;

/// An arrow that bobs over the next thing to do, and tells the hub that it is the current one.
class ArrowMovement : public Component {
public:
    float moveSpeed = 1;
    float moveRange = 0.5f;
    Handle<CurrentTask> currentTask;

private:
    void Start() override;
    void Update() override;

    Vec3 startPosition{0};
};

}  // namespace brumvale
