#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"

namespace brumvale {

/// Walks a character the way a stick points on the screen, and sets its animator's "State": 0 idle, 1 walk, 2 run.
class ThirdPersonController : public Component {
public:
    static constexpr std::string_view kStateParameter = "State";

    void Update() override;
    void OnDisable() override;

    Handle<CharacterController> controller;
    Handle<Animator> animator;
    /// The stick: x to the right, y up the screen, of length 1 at most. Without one, `moveInput` is left as written.
    std::function<Vec2()> inputSource;
    Vec2 moveInput{0};
    /// The heading that is up on the screen.
    float cameraYaw = 0;
    float moveSpeed = 5;
};

}  // namespace brumvale
