#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace brumvale {

/// Plays clips for its object, in real time. It falls silent when it is disabled or deactivated, and plays nothing
/// then.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(const AudioClip& sound) : clip(&sound) {}

    /// Plays `clip` from its start, in place of the last `Play`.
    void Play();
    /// Plays a clip over whatever else is sounding.
    void PlayOnce(const AudioClip& sound, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// The distance from the listener at which it has faded to nothing; 0 for a sound that is heard everywhere.
    float range = 0;

private:
    struct Voice {
        std::uint64_t id;
        double end;
        float scale;
    };

    std::uint64_t StartVoice(const AudioClip& sound, float scale, bool looping);
    void SendLoudness();

    std::vector<Voice> voices_;
    std::uint64_t mainVoice_ = 0;
    float loudness_ = 0;
};

}  // namespace brumvale
