#pragma once

#include "engine/navigation/SplineFollower.h"
#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"
#include "engine/timing/Time.h"

namespace brumvale {

/// Holds a car back when it comes too close to the one ahead. Without it, a car that returns while the line moves up
/// would find its queue point still closed, and drive through the others.
class CarSpacing : public Component {
public:
    Wired<SplineFollower> follower;
    Wired<SplineFollower> ahead;
    float cruisingSpeed = 1;
    /// Between the cars' middles, along the road. No more than from one queue point to the next.
    float leastGap = 0;

private:
    void Update() override {
        // It eases off over the last stretch, and never covers more than the room it has in one frame.
        constexpr float kBrakingSeconds = 0.15f;
        const float room = glm::mod(ahead->distance - follower->distance, follower->Length()) - leastGap;
        follower->speed = glm::clamp(room / std::max(kBrakingSeconds, Time::Delta()), 0.0f, cruisingSpeed);
    }
};

}  // namespace brumvale
