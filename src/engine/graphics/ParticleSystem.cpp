/*
 * Moves particles through world space and submits each as a copy of one mesh. Play only arms the
 * burst and the stream; LateUpdate ages and moves the living, drops the expired and then emits, so
 * a newborn first moves in the next update. Submit changes nothing: it works out size and spin
 * from each particle's age.
 */
#include "engine/graphics/ParticleSystem.h"

#include <cmath>
#include <glm/gtx/hash.hpp>

#include "engine/core/Lists.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"

namespace brumvale {
namespace {

// The shares of a particle's life in which it swells in and shrinks away.
constexpr float kSwell = 0.12f;
constexpr float kShrink = 0.35f;

}  // namespace

// The burst waits for the end of the frame, as an effect is often switched on first and put in place afterwards.
void ParticleSystem::Play() {
    // The place is part of the seed, so that effects played in the same frame at different places
    // differ.
    random_ = RandomSequence(std::hash<Vec3>{}(Owner().Position()) + Time::Frame());
    burstDue_ = effect_.burst;
    emitting_ = true;
    elapsed_ = 0;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (effect_.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    particles_.clear();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;

    const float delta = Time::Delta();
    // Drag is an exponential so that it does not depend on the frame rate: two half steps multiply
    // to the same slowing as a whole one.
    const float slowing = std::exp(-effect_.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = particle.velocity * slowing - kUp * (effect_.gravity * delta);
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_) return;

    // The fraction is carried over, or a slow stream would never emit. At a rate of 30 and frames
    // of 0.016 s, 0.48, 0.96 and 1.44 are due: the third frame emits one and keeps 0.44.
    streamDue_ += effect_.rate * delta;
    const int streamed = static_cast<int>(streamDue_);
    streamDue_ -= static_cast<float>(streamed);
    Emit(std::exchange(burstDue_, 0) + streamed);

    elapsed_ += delta;
    // With a rate of 0 this ends emission right after the burst.
    emitting_ = effect_.rate > 0 && (effect_.duration == 0 || elapsed_ < effect_.duration);
}

void ParticleSystem::Submit(DrawList& list) const {
    if (!effect_.mesh) return;
    for (const Particle& particle : particles_) {
        const Mat4 matrix = MatrixOf(particle);
        list.Add(effect_.mesh, *effect_.material, matrix, effect_.mesh->LocalBounds().Transformed(matrix),
                 particle.color);
    }
}

Mat4 ParticleSystem::MatrixOf(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    // Zero at birth and at death, so that nothing pops in or out. It is 0.5 at 0.06 of a life,
    // halfway through the swell, and again at 0.825.
    const float envelope = Clamp01(lived / kSwell) * Clamp01((1 - lived) / kShrink);
    const float size = particle.size * Lerp(1.0f, effect_.growth, lived) * envelope;
    const Quat spun = glm::angleAxis(glm::radians(effect_.spin * particle.age), particle.spinAxis);
    return Compose(particle.position, spun * particle.rotation, Vec3(size));
}

void ParticleSystem::Emit(int count) {
    constexpr float kEveryWay = 180;
    const auto across = [this] { return random_.Range(-0.5f, 0.5f); };
    for (int i = 0; i < count; ++i) {
        const Vec3 axis = RandomDirection(kEveryWay);
        const Quat tumbled = glm::angleAxis(random_.Range(0.0f, 2 * kPi), axis);
        particles_.push_back({
            .position = Owner().ToWorld(effect_.area * Vec3{across(), across(), across()}),
            .velocity = Owner().Rotation() * RandomDirection(effect_.spread) * Pick(effect_.speed),
            .rotation = effect_.spin == 0 ? Owner().Rotation() : tumbled,
            .spinAxis = axis,
            .age = 0,
            .life = Pick(effect_.life),
            .size = Pick(effect_.size),
            .color = effect_.colors.at(random_.Range(0, Count(effect_.colors) - 1)),
        });
    }
}

Vec3 ParticleSystem::RandomDirection(float spread) {
    // Equal steps in height cover equal areas of a sphere, so an even draw of height spreads
    // directions evenly; an even draw of the angle would crowd them round the axis. A spread of
    // 180 gives -1 to 1.
    const float up = random_.Range(std::cos(glm::radians(spread)), 1.0f);
    const float out = std::sqrt(1 - up * up);
    const float around = random_.Range(0.0f, 2 * kPi);
    return {out * std::cos(around), up, out * std::sin(around)};
}

}  // namespace brumvale
