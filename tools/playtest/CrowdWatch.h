#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace brumvale {

/// Counts what a player would see as wrong with the bodies and the money: someone standing inside furniture, two
/// people who stand still inside each other, and a money pile taller than a person.
class CrowdWatch {
public:
    /// Call it every frame.
    void Look(float deltaTime);

    /// Frames times characters found in a solid's footprint or too close to another one that stands still.
    int Overlaps() const { return overlaps_; }
    /// The highest bill that has landed on a pile, above the floor.
    float TallestPile() const { return tallestPile_; }
    /// How often and first when each pair of who and what was found, such as "Customer in Table".
    struct Cause {
        int frames = 0;
        double firstSeconds = 0;
    };
    const std::map<std::string, Cause>& Causes() const { return causes_; }

private:
    struct Watched {
        Handle<Object> object;
        Vec3 position;
        /// How long it has stood where it stands. Someone who has just come in has not stood anywhere yet.
        float stillSeconds = 0;
        bool IsStill() const;
    };

    void Gather();
    /// The solid whose footprint holds the character's centre, or null.
    const Object* SolidAround(const Object& character) const;
    const Object* Neighbour(const Watched& watched) const;
    void MeasurePiles();

    std::vector<Watched> watched_;
    float sinceGather_ = 0;
    float sincePiles_ = 0;
    int overlaps_ = 0;
    std::map<std::string, Cause> causes_;
    float tallestPile_ = 0;
};

}  // namespace brumvale
