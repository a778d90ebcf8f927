#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/physics/Collider.h"

namespace brumvale {

/// Knows the live colliders, and tells objects when bodies enter, stay in and leave triggers and other bodies.
class Physics : public Ambient<Physics> {
public:
    using Colliders = std::vector<Collider*>;

    /// Returns the collider's new serial.
    std::uint32_t Add(Collider& collider);
    void Remove(Collider& collider);

    /// Solids and barriers, and triggers and bodies, each in order of their serials.
    const Colliders& Obstacles() const { return obstacles_; }
    const Colliders& Sensors() const { return sensors_; }

    /// From here on, the exits of a collider that is switched off wait for the next step, so that no callback is
    /// interrupted by another.
    void HoldExits() { holding_ = true; }
    void Step();
    /// Delivers the exits that wait, and later ones at once: their objects are about to be destroyed.
    void ReleaseExits();

private:
    struct Contact {
        Collider* body;
        Collider* other;
        std::uint32_t bodySerial;
        std::uint32_t otherSerial;

        bool IsBroken() const { return body->Serial() != bodySerial || other->Serial() != otherSerial; }
        bool operator<(const Contact& next) const {
            return bodySerial != next.bodySerial ? bodySerial < next.bodySerial : otherSerial < next.otherSerial;
        }
        void Tell(void (Component::*callback)(Object&)) const;
    };

    struct Bounds {
        Vec2 min;
        Vec2 max;
    };

    Colliders& ListOf(const Collider& collider) { return collider.StopsCharacters() ? obstacles_ : sensors_; }
    void FindOverlaps();
    void EndBrokenContacts();

    Colliders obstacles_;
    Colliders sensors_;
    /// Both sorted. A contact never outlives its colliders, since they are switched off before they are destroyed.
    std::vector<Contact> contacts_;
    std::vector<Contact> overlaps_;
    std::vector<Bounds> bounds_;
    std::uint32_t lastSerial_ = 0;
    bool holding_ = false;
    bool exitsDue_ = false;
};

}  // namespace brumvale
