#pragma once

#include "engine/scene/Object.h"
#include "engine/timing/Time.h"

namespace brumvale {

/// One frame of drawing a character to a spot: it covers `rate` times the frame time of what is left of the way.
inline void Glide(Object& character, const Vec3& position, const Quat& rotation, float rate) {
    const float share = rate * Time::Delta();
    character.SetPosition(Lerp(character.Position(), position, share));
    character.SetRotation(Lerp(character.Rotation(), rotation, share));
}

/// Glides until the character is within `distance` and `degrees` of the spot, and then puts it there exactly.
inline Routine GlideOnto(Handle<Object> character, Vec3 position, Quat rotation, float rate, float distance,
                         float degrees) {
    while (true) {
        Glide(*character, position, rotation, rate);
        if (glm::distance(character->Position(), position) < distance &&
            AngleBetween(character->Rotation(), rotation) < degrees)
            break;
        // Neither a wall nor the stick may hold it back, or the glide would never end.
        const Vec3 reached = character->Position();
        co_await NextFrame{};
        character->SetPosition(reached);
    }
    character->SetPosition(position);
    character->SetRotation(rotation);
}

}  // namespace brumvale
