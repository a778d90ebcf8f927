#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"

namespace brumvale {

/// Carries the engine's sound commands out on the sound device, or drops them when there is none.
/// A clip is synthesised on another thread when it is first played, and begins as soon as it is ready.
class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Call it after each frame.
    void Update();

private:
    class Sound;

    static constexpr int kChannels = 32;

    void Obey(const SoundCommand& command);
    bool TryToStart(const SoundCommand& play);

    bool open_ = false;
    std::map<const AudioClip*, std::unique_ptr<Sound>> sounds_;
    std::vector<SoundCommand> waiting_;
    /// The voice that each channel was last given.
    std::array<std::uint64_t, kChannels> voices_{};
};

}  // namespace brumvale
