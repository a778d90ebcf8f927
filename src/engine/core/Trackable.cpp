/*
 * Lends each Trackable a counter from a shared pool, so that a Handle can still read it after its
 * target has died.
 */
#include "engine/core/Trackable.h"

#include <deque>
#include <vector>

namespace brumvale {
namespace {

struct Generations {
    std::deque<std::uint32_t> all;  // A deque never moves its elements.
    std::vector<std::uint32_t*> unused;
};

Generations& TheGenerations() {
    static Generations generations;
    return generations;
}

}  // namespace

Trackable::Trackable() {
    auto& [all, unused] = TheGenerations();
    if (unused.empty()) {
        generation_ = &all.emplace_back();
    } else {
        generation_ = unused.back();
        unused.pop_back();
    }
}

Trackable::~Trackable() {
    // Handles remember the old number and no longer match, even once a new thing reuses this
    // counter.
    ++*generation_;
    TheGenerations().unused.push_back(generation_);
}

}  // namespace brumvale
