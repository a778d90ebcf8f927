/*
 * Queues orders to play, stop and change volume under rising voice numbers, until TakeCommands
 * hands them over and leaves the queue empty.
 */
#include "engine/audio/Audio.h"

namespace brumvale {

std::uint64_t Audio::Play(const AudioClip& clip, float volume, bool loop) {
    Push({SoundCommand::Kind::Play, ++lastVoice_, &clip, volume, loop});
    // Kept before the event is raised, since a handler that plays another sound moves lastVoice_
    // on.
    const std::uint64_t voice = lastVoice_;
    played.Raise(clip);
    return voice;
}

void Audio::Stop(std::uint64_t voice) {
    Push({SoundCommand::Kind::Stop, voice});
}

void Audio::SetVolume(std::uint64_t voice, float volume) {
    Push({.kind = SoundCommand::Kind::SetVolume, .voice = voice, .volume = volume});
}

std::deque<SoundCommand> Audio::TakeCommands() {
    return std::exchange(commands_, {});
}

void Audio::Push(const SoundCommand& command) {
    constexpr std::size_t kMostCommands = 512;
    if (commands_.size() == kMostCommands) commands_.pop_front();
    commands_.push_back(command);
}

}  // namespace brumvale
