/*
 * Starts voices through the current Audio and keeps a list of those still sounding, each with its
 * end in real time. Play replaces its own earlier voice, while PlayOnce only adds one. LateUpdate
 * drops ended voices and passes on changes of loudness to the rest.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/timing/Time.h"

namespace brumvale {

void AudioSource::Play() {
    if (!clip || !IsLive()) return;
    const auto isMain = [this](const Voice& voice) { return voice.id == mainVoice_; };
    // A voice that LateUpdate has already dropped needs no stop order.
    if (std::erase_if(voices_, isMain) > 0) Audio::Current().Stop(mainVoice_);
    mainVoice_ = StartVoice(*clip, 1, loop);
}

void AudioSource::PlayOnce(const AudioClip& sound, float volumeScale) {
    if (IsLive()) StartVoice(sound, volumeScale, false);
}

void AudioSource::Stop() {
    for (const Voice& voice : std::exchange(voices_, {})) Audio::Current().Stop(voice.id);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices_, [](const Voice& voice) { return voice.end > Time::RealNow(); });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    std::erase_if(voices_, [](const Voice& voice) { return voice.end <= Time::RealNow(); });
    if (!voices_.empty()) SendLoudness();
}

std::uint64_t AudioSource::StartVoice(const AudioClip& sound, float scale, bool looping) {
    // Brings loudness_ up to date first, as it is not refreshed while nothing sounds.
    SendLoudness();
    const std::uint64_t id = Audio::Current().Play(sound, loudness_ * scale, looping);
    voices_.push_back({id, looping ? std::numeric_limits<double>::max() : Time::RealNow() + sound.seconds, scale});
    return id;
}

void AudioSource::SendLoudness() {
    Audio& audio = Audio::Current();
    float loudness = mute ? 0 : volume * audio.masterVolume;
    // With a range of 10, a listener 5 away hears half the loudness.
    if (range > 0 && audio.listener) loudness *= 1 - glm::smoothstep(0.0f, range, Distance(Owner(), *audio.listener));
    // An unchanged loudness sends no orders, which keeps the command queue short.
    if (std::exchange(loudness_, loudness) == loudness) return;
    for (const Voice& voice : voices_) audio.SetVolume(voice.id, loudness * voice.scale);
}

}  // namespace brumvale
