/*
 * Tries a ray on the live colliders of the wanted layers, obstacles first and then sensors, and
 * keeps the nearest entry.
 */
#include "engine/physics/Raycast.h"

#include "engine/physics/Physics.h"

namespace brumvale {

std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    for (const auto* colliders : {&Physics::Current().Obstacles(), &Physics::Current().Sensors()}) {
        for (const Collider* collider : *colliders) {
            if (!(layers & MaskOf(collider->layer))) continue;
            const auto distance = collider->WorldShape().Hit(ray);
            if (!distance || *distance > length) continue;
            // From here on a hit must be at least as near, so at equal distances the later
            // collider wins.
            length = *distance;
            nearest = RaycastHit{&collider->Owner(), ray.At(length), length};
        }
    }
    return nearest;
}

}  // namespace brumvale
