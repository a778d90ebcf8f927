#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace brumvale {

struct ShopView;

/// Notices a customer, employee, robot or car that gets nowhere for a minute although nothing it waits for is missing.
class StallWatch {
public:
    explicit StallWatch(const ShopView& shop) : shop_(shop) {}

    /// Call it every frame; it looks every few seconds. Returns a line for each new stall.
    std::vector<std::string> Look();

private:
    struct Watched {
        Handle<Object> object;
        Vec3 position;
        std::string state;
        float stuckSeconds = 0;
    };

    void Note(Object& object, const std::string& state, bool excused, std::vector<std::string>& stalls);

    const ShopView& shop_;
    std::vector<Watched> watched_;
    double nextLook_ = 0;
};

}  // namespace brumvale
