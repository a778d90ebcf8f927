/*
 * Owns the engine under test and moves its time in frames of 1/50 s, while a subscription made at
 * each launch gathers log lines and counts exceptions.
 */
#include "support/EngineFixture.h"

#include <cmath>

#include "engine/Engine.h"
#include "host/app/Application.h"

namespace brumvale {

EngineFixture::EngineFixture() : platform(MakePlatform(data.Path())) {
    Relaunch();
}

EngineFixture::~EngineFixture() {
    // Destroyed before the counts are compared, so that exceptions logged at shutdown count too.
    engine.reset();
    EXPECT_EQ(exceptions, expectedExceptions);
}

void EngineFixture::Relaunch() {
    engine.reset();
    engine = std::make_unique<Engine>(platform, EngineOptions{});
    Log::Current().written.Subscribe([this](LogLevel level, std::string_view line) {
        logged.emplace_back(line);
        if (level == LogLevel::Exception) ++exceptions;
    });
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Tick(kFrame);
}

void EngineFixture::Advance(float seconds) {
    // Rounds, as 0.3 / 0.02 may come out just below 15 and a plain cast would then lose a frame.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineFixture::AdvanceUntil(const std::function<bool()>& condition, float seconds) {
    // Asked before each step, so a condition that already holds costs no frame.
    for (long left = std::lround(seconds / kFrame); left > 0 && !condition(); --left) Step();
    return condition();
}

Object& EngineFixture::Spawn(std::string name, const Vec3& position) {
    return Scene::Root().AddChild(std::move(name), position);
}

}  // namespace brumvale
