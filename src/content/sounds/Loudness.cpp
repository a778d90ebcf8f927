/*
 * Measures loudness in three steps: two filters weight the samples, their squares go into a power
 * buffer, and a window of 0.4 s slides over it in steps of 0.1 s. The loudest window's mean power
 * is turned into decibels.
 */
#include "content/sounds/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace brumvale::sounds {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kWindowSeconds = 0.4;
constexpr double kStepSeconds = 0.1;
/// Of silence, where the meter gives up.
constexpr double kQuietest = -70;

/// One stage of the meter's weighting.
struct Biquad {
    // Coefficients are already divided by a0. The four values below are the filter's memory, so a
    // filter serves one signal, in sample order.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }
};

// The two stages of ITU-R BS.1770, worked out for any sample rate: a shelf that lifts the highs as the head does,
// and a cut of the lowest lows.
Biquad HighShelf() {
    constexpr double kHertz = 1681.974450955533, kGainDb = 3.999843853973347, kQ = 0.7071752369554196;
    constexpr double kBandShare = 0.4996667741545416;
    const double k = std::tan(std::numbers::pi * kHertz / kRate);
    const double vh = std::pow(10, kGainDb / 20), vb = std::pow(vh, kBandShare);
    const double a0 = 1 + k / kQ + k * k;
    return {(vh + vb * k / kQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / kQ + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

// The numerator 1, -2, 1 sums to zero, so a constant offset in the samples adds nothing once the
// filter settles.
Biquad LowCut() {
    constexpr double kHertz = 38.13547087602444, kQ = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kHertz / kRate);
    const double a0 = 1 + k / kQ + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

}  // namespace

double LoudestMoment(const AudioClip::Samples& samples) {
    const auto window = static_cast<std::size_t>(kWindowSeconds * kRate);
    const auto step = static_cast<std::size_t>(kStepSeconds * kRate);
    // At least one window long, so the first sum stays inside the buffer; the zeros are the
    // silence after a short clip.
    std::vector<double> power(std::max(samples.size(), window), 0.0);
    Biquad shelf = HighShelf(), cut = LowCut();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double weighted = cut(shelf(samples[i]));
        power[i] = weighted * weighted;
    }

    double loudest = 0;
    double sum = 0;
    for (std::size_t i = 0; i < window; ++i) sum += power[i];
    for (std::size_t end = window;; end += step) {
        loudest = std::max(loudest, sum);
        if (end + step > power.size()) break;
        // Adds what enters the window and drops what leaves it, rather than summing the whole
        // window again.
        for (std::size_t i = end; i < end + step; ++i) sum += power[i] - power[i - window];
    }
    const double meanSquare = loudest / static_cast<double>(window);
    constexpr double kOffset = -0.691;
    // Zero power has no logarithm, so silence gets the floor directly. A mean square of 0.01 gives
    // -20 - 0.691 = -20.691.
    return meanSquare > 0 ? std::max(kQuietest, kOffset + 10 * std::log10(meanSquare)) : kQuietest;
}

}  // namespace brumvale::sounds
