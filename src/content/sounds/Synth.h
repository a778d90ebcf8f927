#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace brumvale::sounds {

/// The colour of a tone: sine waves at multiples of its pitch, each dying away at a rate of its own.
struct Timbre {
    struct Partial {
        float ratio;
        float level;
        float decay;  ///< In e-foldings a second.
    };

    std::vector<Partial> partials;
    float attack = 0.004f;
    float release = 0.05f;
    float vibrato = 0;  ///< As a share of the pitch.
};

/// In hertz. One that has a `to` slides there.
struct Pitch {
    Pitch(float hertz) : from(hertz), to(hertz) {}
    Pitch(float start, float end) : from(start), to(end) {}

    float from;
    float to;
};

/// The hertz of a note such as "C4", "F#5" or "Bb3".
float Note(std::string_view name);

/// A band of noise.
struct Hiss {
    Pitch center;
    float sharpness = 1;
    float attack = 0.004f;
    float decay = 0;
};

/// A stretch of sound that tones and noises are laid onto. Each fades in and out, so nothing clicks. In a loop, what
/// runs over the end comes round to the start.
class Synth {
public:
    Synth(float seconds, bool looping);

    Synth& Tone(float at, float seconds, const Timbre& timbre, Pitch pitch, float level = 1);
    /// Notes one after another, `gap` apart, each ringing for `seconds`.
    Synth& Run(float at, float gap, float seconds, const Timbre& timbre, std::initializer_list<std::string_view> notes,
               float level = 1);
    Synth& Noise(float at, float seconds, const Hiss& hiss, float level = 1);
    /// A few soft reflections of everything so far.
    Synth& Room(float amount);

    /// The same numbers every time, for scattering things.
    float Dice(float min, float max) { return dice_.Range(min, max); }

    /// The samples, all as loud as each other, unless that would make the loudest sample too high.
    AudioClip::Samples Finish();

private:
    void Mix(std::size_t index, float sample);

    AudioClip::Samples samples_;
    bool looping_;
    RandomSequence dice_{7};
};

using Recipe = void (*)(Synth&);

/// Every clip and the music are this loud, as `LoudestMoment` measures it, in LUFS.
inline constexpr double kLoudness = -22;
inline constexpr float kHighestPeak = 0.8f;

AudioClip Effect(std::string name, float seconds, Recipe recipe);
AudioClip Looped(std::string name, float seconds, Recipe recipe);

}  // namespace brumvale::sounds
