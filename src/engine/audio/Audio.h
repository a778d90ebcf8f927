#pragma once

#include <cstdint>
#include <deque>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ambient.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace brumvale {

/// One order to the mixer. A voice is one playing of a clip.
struct SoundCommand {
    enum class Kind { Play, Stop, SetVolume };

    Kind kind;
    std::uint64_t voice;
    const AudioClip* clip = nullptr;
    float volume = 0;
    bool loop = false;
};

/// Collects the sound commands for the host's mixer. When nobody takes them, the oldest are dropped.
class Audio : public Ambient<Audio> {
public:
    /// Returns the new voice, which is never 0.
    std::uint64_t Play(const AudioClip& clip, float volume, bool loop);
    void Stop(std::uint64_t voice);
    void SetVolume(std::uint64_t voice, float volume);

    std::deque<SoundCommand> TakeCommands();

    /// Where sources that fade with distance are heard from. Without one they do not fade.
    Handle<Object> listener;
    /// Scales everything that is heard.
    float masterVolume = 1;
    Event<const AudioClip&> played;

private:
    void Push(const SoundCommand& command);

    std::deque<SoundCommand> commands_;
    std::uint64_t lastVoice_ = 0;
};

}  // namespace brumvale
