/*
 * Turns a recipe into samples. A clip holds a function that makes a Synth, lets the recipe add to
 * its buffer and returns what Finish gives. Tone and Noise compute one sample at a time and add it
 * through Mix, which alone decides what happens past the end; Run is a series of Tones, and Room
 * adds delayed copies of the buffer. Finish comes last and once, since it moves the buffer out.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/sounds/Loudness.h"
#include "engine/core/Math.h"

namespace brumvale::sounds {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kVibratoHertz = 5.5f;
// Ends a partial early once it has faded to a ten-thousandth, and keeps Finish from dividing by
// zero on silence.
constexpr float kInaudible = 1e-4f;

std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// Exactly 0 at the first and the last sample. `index` must be below `count`, and both times above
// 0, since smoothstep divides by them. In a short tone the ramps overlap and the peak stays below
// 1, as with a note of 0.08 seconds and a release of 0.09.
float Fade(std::size_t index, std::size_t count, float attack, float release) {
    return glm::smoothstep(0.0f, attack * kRate, static_cast<float>(index)) *
           glm::smoothstep(0.0f, release * kRate, static_cast<float>(count - 1 - index));
}

/// The factor that takes a pitch from its start to its end in `count` samples.
double SlidePerSample(Pitch pitch, std::size_t count) {
    // Equal ratios, not equal steps in hertz: a slide from 260 to 1040 passes 520 halfway. Both
    // ends must be above 0.
    return std::pow(static_cast<double>(pitch.to / pitch.from), 1.0 / static_cast<double>(count));
}

AudioClip MakeClip(std::string name, float seconds, Recipe recipe, bool looping) {
    return {std::move(name), seconds, [=] {
                Synth synth(seconds, looping);
                recipe(synth);
                return synth.Finish();
            }};
}

}  // namespace

float Note(std::string_view name) {
    // A letter's place is its semitone above C, the blanks being the black keys. "Bb3" gives 11 -
    // 1 - 12 = -2, which is 11 semitones below A4, or 233 Hz. The octave is a single digit.
    constexpr std::string_view kScale = "C D EF G A B";
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int aboveC4 = static_cast<int>(kScale.find(name.front())) + accidental + 12 * (name.back() - '4');
    return 440 * std::exp2(static_cast<float>(aboveC4 - 9) / 12);
}

Synth::Synth(float seconds, bool looping) : samples_(SamplesIn(seconds)), looping_(looping) {}

Synth& Synth::Tone(float at, float seconds, const Timbre& timbre, Pitch pitch, float level) {
    const std::size_t start = SamplesIn(at);
    const std::size_t count = SamplesIn(seconds);
    const double slide = SlidePerSample(pitch, count);
    for (const Timbre::Partial& partial : timbre.partials) {
        const float decay = std::exp(-partial.decay / kRate);
        float gain = level * partial.level;
        double step = pitch.from * partial.ratio / kRate;
        double phase = 0;
        for (std::size_t i = 0; i < count && gain > kInaudible; ++i, gain *= decay, step *= slide) {
            const float wave = std::sin(2 * kPi * static_cast<float>(phase));
            Mix(start + i, wave * gain * Fade(i, count, timbre.attack, timbre.release));
            phase += step;
            if (timbre.vibrato > 0) {
                // Added to the phase and not to `step`, so the wobble never builds up in the
                // slide. A share of 0.02 swings 200 Hz between 196 and 204.
                phase += step * timbre.vibrato * std::sin(2 * kPi * kVibratoHertz * static_cast<float>(i) / kRate);
            }
            if (phase >= 1) phase -= 1;
        }
    }
    return *this;
}

Synth& Synth::Run(float at, float gap, float seconds, const Timbre& timbre,
                  std::initializer_list<std::string_view> notes, float level) {
    // `exchange` hands Tone the old time and moves `at` on: 0.02, 0.085, 0.15 for a gap of 0.065.
    for (const std::string_view note : notes) Tone(std::exchange(at, at + gap), seconds, timbre, Note(note), level);
    return *this;
}

// White noise through a state-variable band-pass filter, and a gentle low-pass that takes the edge off.
Synth& Synth::Noise(float at, float seconds, const Hiss& hiss, float level) {
    const std::size_t start = SamplesIn(at);
    const std::size_t count = SamplesIn(seconds);
    const double slide = SlidePerSample(hiss.center, count);
    const float decay = std::exp(-hiss.decay / kRate);
    double tuning = 2 * kPi * hiss.center.from / kRate;
    float low = 0;
    float band = 0;
    float soft = 0;
    for (std::size_t i = 0; i < count; ++i, level *= decay, tuning *= slide) {
        const auto f = static_cast<float>(tuning);
        low += f * band;
        band += f * (Dice(-1, 1) - low - band / hiss.sharpness);
        soft += f * (band - soft);
        // The filter's output power grows with both its center and its sharpness, so this keeps a
        // sweep from swelling as it rises.
        const float evenLoudness = 1 / std::sqrt(f * hiss.sharpness);
        Mix(start + i, soft * evenLoudness * level * Fade(i, count, hiss.attack, seconds / 2));
    }
    return *this;
}

Synth& Synth::Room(float amount) {
    // Reflections are taken from a copy, or each would echo the ones before it. Their signs
    // alternate: 0.2, -0.144, 0.104 and so on.
    const AudioClip::Samples dry = samples_;
    for (const float delay : {0.031f, 0.053f, 0.089f, 0.127f, 0.173f, 0.241f}) {
        const std::size_t offset = SamplesIn(delay);
        for (std::size_t i = 0; i < dry.size(); ++i) Mix(i + offset, dry[i] * amount);
        amount *= -0.72f;
    }
    return *this;
}

AudioClip::Samples Synth::Finish() {
    float loudest = kInaudible;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // Before measuring, so that the loudness is that of the faded sound. A loop is left alone,
        // as a fade would leave a dip at its seam.
        if (!looping_) samples_[i] *= Fade(i, samples_.size(), 0.001f, 0.02f);
        loudest = std::max(loudest, std::abs(samples_[i]));
    }
    const double gain = std::pow(10.0, (kLoudness - LoudestMoment(samples_)) / 20);
    // The smaller factor wins. A clip measured at -30 wants 8 dB, or 2.5 times, but a peak of 0.5
    // allows only 0.8 / 0.5 = 1.6.
    const auto scale = static_cast<float>(std::min(gain, static_cast<double>(kHighestPeak / loudest)));
    for (float& sample : samples_) sample *= scale;
    return std::move(samples_);
}

void Synth::Mix(std::size_t index, float sample) {
    if (index < samples_.size()) {
        samples_[index] += sample;
    } else if (looping_) {
        // In a loop of 12 seconds, a sample due at 13.5 lands at 1.5.
        samples_[index % samples_.size()] += sample;
    }
}

AudioClip Effect(std::string name, float seconds, Recipe recipe) {
    return MakeClip(std::move(name), seconds, recipe, false);
}

AudioClip Looped(std::string name, float seconds, Recipe recipe) {
    return MakeClip(std::move(name), seconds, recipe, true);
}

}  // namespace brumvale::sounds
