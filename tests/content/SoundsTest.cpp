/*
 * Synthesises each clip in full and measures the samples themselves: their count, average level,
 * loudest moment and the step from last to first.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "content/sounds/Loudness.h"
#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"

namespace brumvale {
namespace {

TEST(SoundsTest, EveryClipIsAsLoudAsTheMusicAndFreeOfClicksAtItsEnds) {
    for (const AudioClip* clip : sounds::All()) {
        SCOPED_TRACE(clip->name);
        const AudioClip::Samples samples = clip->synthesise();
        ASSERT_NEAR(static_cast<float>(samples.size()), clip->seconds * AudioClip::kSampleRate, 1);
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        const double loudness = std::sqrt(energy / static_cast<double>(samples.size()));
        EXPECT_GT(loudness, 0.01);
        EXPECT_LT(loudness, 0.2);
        EXPECT_LT(std::abs(samples.back() - samples.front()), 0.01f);
        // The shortest clicks may fall a little short, rather than peak too high.
        constexpr double kSpread = 1;
        // The centre lies half the spread below the target, so a clip may be up to 1.01 quieter
        // than kLoudness but barely 0.01 louder.
        EXPECT_NEAR(sounds::LoudestMoment(samples), sounds::kLoudness - kSpread / 2, kSpread / 2 + 0.01);
    }
}

}  // namespace
}  // namespace brumvale
