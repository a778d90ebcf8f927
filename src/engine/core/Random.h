#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Ambient.h"

namespace brumvale {

/// A sequence of random numbers that depends on its seed alone, whatever the standard library.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `min` to `max`, both included.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The game's dice. Looks that must not sway the rules, such as particles, keep a `RandomSequence` of their own.
class Random : public Ambient<Random> {
public:
    explicit Random(std::uint64_t seed) : sequence_(seed) {}

    /// A whole number from `min` to `max`, both included.
    static int Range(int min, int max) { return Current().sequence_.Range(min, max); }
    static float Range(float min, float max) { return Current().sequence_.Range(min, max); }

    /// One entry of a list; throws when it is empty.
    template <class List>
    static auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    RandomSequence sequence_;
};

}  // namespace brumvale
