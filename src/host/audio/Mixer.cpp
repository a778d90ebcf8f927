/*
 * Plays the engine's sound commands on SDL_mixer channels. In each Update, Obey queues new sounds
 * in waiting_ and applies stops and volume changes, and TryToStart then plays whatever has its
 * samples and a free channel. Samples are made once for each clip and kept as long as the mixer,
 * since a chunk points straight at them. Later commands find their channel through voices_.
 */
#include "host/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <future>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"

namespace brumvale {
namespace {

constexpr int kBufferSamples = 1024;
/// A sound that is cut off dead would click.
constexpr int kStopMilliseconds = 40;

// Half volume, 0.5, becomes 64 on SDL_mixer's scale of 0 to 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

std::vector<Sint16> Synthesise(const AudioClip* clip) {
    const AudioClip::Samples samples = clip->synthesise();
    std::vector<Sint16> pcm;
    pcm.reserve(samples.size());
    for (const float sample : samples) {
        // A sample of 1.5 is cut to 1 and stored as 32767; unclamped, it would not fit in 16 bits.
        pcm.push_back(static_cast<Sint16>(std::clamp(sample, -1.0f, 1.0f) * SDL_MAX_SINT16));
    }
    return pcm;
}

}  // namespace

/// The samples of one clip in the device's format.
class Mixer::Sound {
public:
    explicit Sound(const AudioClip* clip) : work_(std::async(std::launch::async, Synthesise, clip)) {}

    /// Null until the samples are there.
    Mix_Chunk* Chunk() {
        // Taking the result leaves the future invalid, so this block succeeds once and later calls
        // go straight to the chunk. The wait of zero seconds only asks, and does not hold up the
        // frame.
        if (work_.valid()) {
            if (work_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
            pcm_ = work_.get();
            // The chunk borrows the memory of pcm_, which must not be resized while the chunk is
            // in use.
            chunk_ = {.abuf = reinterpret_cast<Uint8*>(pcm_.data()),
                      .alen = static_cast<Uint32>(pcm_.size() * sizeof(Sint16)),
                      .volume = MIX_MAX_VOLUME};
        }
        return &chunk_;
    }

private:
    // A future from std::async waits in its destructor, so destroying a Sound early blocks until
    // its clip is synthesised.
    std::future<std::vector<Sint16>> work_;
    std::vector<Sint16> pcm_;
    Mix_Chunk chunk_{};
};

Mixer::Mixer() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        Log::Info("No sound device ({}); playing silently", SDL_GetError());
    }
}

Mixer::~Mixer() {
    // The device closes before the members are destroyed, while the samples it may be playing
    // still exist.
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Update() {
    // Taken before the check, so that the commands are drained even when there is no device to
    // play them.
    const auto commands = Audio::Current().TakeCommands();
    if (!open_) return;
    for (const SoundCommand& command : commands) Obey(command);
    std::erase_if(waiting_, [this](const SoundCommand& play) { return TryToStart(play); });
}

void Mixer::Obey(const SoundCommand& command) {
    const int channel = IndexOf(voices_, command.voice);
    const auto waiting = std::ranges::find(waiting_, command.voice, &SoundCommand::voice);
    switch (command.kind) {
        case SoundCommand::Kind::Play:
            waiting_.push_back(command);
            break;
        case SoundCommand::Kind::Stop:
            if (channel < kChannels) Mix_FadeOutChannel(channel, kStopMilliseconds);
            // A sound stopped while it still waits must leave the queue, or it would start
            // afterwards.
            if (waiting != waiting_.end()) waiting_.erase(waiting);
            break;
        case SoundCommand::Kind::SetVolume:
            if (channel < kChannels) Mix_Volume(channel, MixerVolume(command.volume));
            if (waiting != waiting_.end()) waiting->volume = command.volume;
            break;
    }
}

// True means the command is finished with, started or dropped, and leaves waiting_. False keeps it
// for the next Update.
bool Mixer::TryToStart(const SoundCommand& play) {
    auto& sound = sounds_[play.clip];
    if (!sound) sound = std::make_unique<Sound>(play.clip);
    Mix_Chunk* chunk = sound->Chunk();
    if (!chunk) return false;

    // With every channel busy, a loop waits for one; a short sound is dropped, and nobody misses it.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return !play.loop;
    voices_.at(channel) = play.voice;
    // A channel keeps the volume of its last sound, so the new one is set before playing starts.
    Mix_Volume(channel, MixerVolume(play.volume));
    Mix_PlayChannel(channel, chunk, play.loop ? -1 : 0);
    return true;
}

}  // namespace brumvale
