#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brumvale {

/// A named mono sound. It is only a recipe until a mixer asks for its samples, so a silent run pays nothing.
/// Clips live as long as the program: sources and the mixer point to them.
struct AudioClip {
    static constexpr int kSampleRate = 44100;
    using Samples = std::vector<float>;

    std::string name;
    float seconds = 0;
    /// Makes the samples, from -1 to 1. It may run on any thread.
    std::function<Samples()> synthesise;
};

}  // namespace brumvale
