#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Wired.h"
#include "game/core/SoundClips.h"

namespace brumvale {

class Switch;

/// Plays the short sounds and the music, and keeps the sound and vibration switches. App-wide.
class SoundManager : public Component {
public:
    static inline Handle<SoundManager> instance;

    /// The two switches are settings, not progress: a new game keeps them.
    static constexpr std::string_view kSoundKey = "soundVolume";
    static constexpr std::string_view kHapticKey = "haptic";

    /// `PlaySoundOnce` of a named clip, or nothing where there is no sound player.
    static void Play(SoundClips::Clip SoundClips::*clip);

    void PlaySoundOnce(const AudioClip* audioClip);
    void ButtonClick();

    void SetSoundVolume();
    void SetSoundUI();
    void SetHaptic();
    void SetHapticUI();
    void PLayMusic();
    void MuteMusic();

    SoundClips clips;
    float maxVolume = 0.75f;
    Wired<Switch> soundSwitch;
    Wired<Switch> hapticSwitch;
    /// The scene's other sources, which follow the sound switch.
    Handles<AudioSource> extraAudioSources;
    /// Off until loading has ended.
    bool startPlayingSounds = false;

private:
    void Awake() override;
    void Start() override;

    void TakeOverScene(const SoundManager& successor);
    void ApplySoundSwitch();
    bool IsSoundOn() const { return soundVolume == 1; }

    Handle<AudioSource> audioSource_sound;
    Handle<AudioSource> audioSource_music;
    float soundVolume = 1;
    bool haptic = true;
    RandomSequence clickVariety{0};
    std::int64_t lastClickFrame = -1;
};

}  // namespace brumvale
