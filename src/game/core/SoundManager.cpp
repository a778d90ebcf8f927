#include "game/core/SoundManager.h"

#include <utility>

#include "engine/core/Lists.h"
#include "engine/scene/AppWide.h"
#include "engine/storage/Preferences.h"
#include "engine/timing/Time.h"
#include "engine/ui/Switch.h"

namespace brumvale {

void SoundManager::Play(SoundClips::Clip SoundClips::*clip) {
    if (instance) instance->PlaySoundOnce(instance->clips.*clip);
}

void SoundManager::Awake() {
    if (!BecomeAppWide(*this, instance)) instance->TakeOverScene(*this);
}

void SoundManager::Start() {
    audioSource_sound = Owner().Add<AudioSource>();
    audioSource_music = Owner().Add<AudioSource>();
    audioSource_music->loop = true;
    soundVolume = Prefs().GetFloat(kSoundKey, 1) > 0 ? 1 : 0;
    haptic = Prefs().GetInt(kHapticKey, 1) == 1;
    PLayMusic();
}

// A reloaded scene brings a sound player of its own, which leaves again; its links are the ones that are alive.
void SoundManager::TakeOverScene(const SoundManager& successor) {
    soundSwitch = successor.soundSwitch;
    hapticSwitch = successor.hapticSwitch;
    extraAudioSources = successor.extraAudioSources;
    startPlayingSounds = false;
    ApplySoundSwitch();
}

void SoundManager::PlaySoundOnce(const AudioClip* audioClip) {
    if (startPlayingSounds && audioClip) audioSource_sound->PlayOnce(*audioClip);
}

// The UI clicks for every press, and some handlers click for themselves too: a press is heard once.
void SoundManager::ButtonClick() {
    if (std::exchange(lastClickFrame, Time::Frame()) == Time::Frame()) return;
    PlaySoundOnce(clips.buttonClick.at(clickVariety.Range(0, Count(clips.buttonClick) - 1)));
}

void SoundManager::SetSoundVolume() {
    soundVolume = soundSwitch->IsOn() ? 1 : 0;
    Prefs().SetFloat(kSoundKey, soundVolume);
    ApplySoundSwitch();
    ButtonClick();
}

void SoundManager::SetSoundUI() {
    soundSwitch->SetOnWithoutNotify(IsSoundOn());
}

void SoundManager::SetHaptic() {
    haptic = hapticSwitch->IsOn();
    Prefs().SetInt(kHapticKey, haptic);
    ButtonClick();
}

void SoundManager::SetHapticUI() {
    hapticSwitch->SetOnWithoutNotify(haptic);
}

void SoundManager::PLayMusic() {
    audioSource_music->clip = clips.music;
    ApplySoundSwitch();
    if (!audioSource_music->IsPlaying()) audioSource_music->Play();
}

void SoundManager::MuteMusic() {
    audioSource_music->Stop();
}

void SoundManager::ApplySoundSwitch() {
    audioSource_sound->volume = soundVolume;
    audioSource_music->volume = IsSoundOn() ? maxVolume : 0;
    // The sources belong to the scene, which may be gone already: an ad that ends as the app closes lands here.
    for (const auto& source : extraAudioSources) {
        if (source) source->mute = !IsSoundOn();
    }
}

}  // namespace brumvale
