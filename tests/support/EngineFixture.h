#pragma once

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

namespace brumvale {

class Engine;

/// The real engine on an empty scene and an empty data folder, with time stepped by hand.
/// The test fails if the engine catches more or fewer exceptions than `expectedExceptions`.
class EngineFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 50;

    EngineFixture();
    ~EngineFixture() override;

    /// Starts a new engine on the same data folder, as a new launch would.
    void Relaunch();

    void Step(int frames = 1);
    void Advance(float seconds);

    /// Steps until `condition` holds and tells whether it did so within `seconds`.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, float seconds);

    static Object& Spawn(std::string name = "Object", const Vec3& position = {});

    /// Puts a `Service` into a slot of `platform`, in place of the embedded one.
    template <class Service, class Slot>
    static Service& Install(Slot& slot) {
        slot = std::make_unique<Service>();
        return static_cast<Service&>(*slot);
    }

    TempFolder data;
    Platform platform;
    ManualClock& wallClock = Install<ManualClock>(platform.clock);
    std::vector<std::string> logged;
    int expectedExceptions = 0;
    int exceptions = 0;
    std::unique_ptr<Engine> engine;
};

}  // namespace brumvale
