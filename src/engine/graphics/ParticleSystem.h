#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace brumvale {

inline constexpr Material kParticleMaterial{.name = "Particle", .gloss = 0, .castsShadow = false};

/// The recipe of a particle effect. Particles leave along the object's up axis and then live in world space.
struct ParticleEffect {
    /// Each particle picks its own value from this range.
    struct Range {
        float min;
        float max;
    };

    MeshPtr mesh;  ///< A few triangles, about one unit across, white where `colors` should show.
    const Material* material = &kParticleMaterial;
    std::vector<Color> colors{Color{}};  ///< Each particle picks one.
    int burst = 0;                       ///< Particles at the moment it is played.
    float rate = 0;                      ///< Particles a second from then on.
    float duration = 0;                  ///< Seconds that `rate` lasts; 0 is until it is stopped.
    Range life{0.6f, 1};
    Range speed{2, 4};
    Range size{0.2f, 0.3f};
    float spread = 30;  ///< Degrees off the up axis; 180 is every way.
    Vec3 area{0};       ///< The size of the box that they are born in.
    float gravity = 0;  ///< Downward; negative rises.
    float drag = 0;     ///< How quickly they slow down, per second.
    float spin = 0;     ///< Degrees a second about a random axis; with 0 they keep the object's rotation.
    float growth = 1;   ///< The size at the end of life over that at birth. They always swell in and shrink away.
    bool playOnEnable = true;
};

/// Plays a `ParticleEffect` at its object. Deactivating the object removes the particles at once.
class ParticleSystem final : public Drawable {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Quat rotation;
        Vec3 spinAxis;
        float age;
        float life;
        float size;
        Color color;
    };

    explicit ParticleSystem(ParticleEffect effect) : effect_(std::move(effect)) {}

    const Material& GetMaterial() const { return *effect_.material; }

    /// Emits the burst and starts the stream.
    void Play();
    /// Ends the stream; the particles in the air live on.
    void Stop() { emitting_ = false; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    const std::vector<Particle>& Particles() const { return particles_; }

    void Submit(DrawList& list) const override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Mat4 MatrixOf(const Particle& particle) const;
    void Emit(int count);
    Vec3 RandomDirection(float spread);
    float Pick(ParticleEffect::Range range) { return random_.Range(range.min, range.max); }

    ParticleEffect effect_;
    RandomSequence random_{0};
    std::vector<Particle> particles_;
    bool emitting_ = false;
    int burstDue_ = 0;
    float streamDue_ = 0;
    float elapsed_ = 0;
};

}  // namespace brumvale
