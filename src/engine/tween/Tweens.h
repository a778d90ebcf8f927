#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/tween/Tween.h"

namespace brumvale {

/// Owns the running tweens and advances them in the order they were made.
class Tweens : public Ambient<Tweens> {
public:
    Tween& Add(std::unique_ptr<Tween> tween) { return *running_.emplace_back(std::move(tween)); }
    /// Gives a tween up to the sequence that will drive it.
    std::unique_ptr<Tween> Release(const Tween& tween);
    void KillAll(const Trackable& owner);

    void Update();

private:
    /// Released tweens leave a null until the next update.
    std::vector<std::unique_ptr<Tween>> running_;
};

}  // namespace brumvale
