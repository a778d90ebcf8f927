#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class Drawable;

/// A marker in the world, such as an arrow over the next thing to do, that shrinks away while it stands over the
/// figure that the UI keeps clear on the screen, and grows back once he has moved on. Only its look changes: it stays
/// active for whoever asks where it is.
class MakesRoom : public Component {
public:
    /// Its look's half width and height above its origin, at its own scale, in world units.
    explicit MakesRoom(Vec2 extent) : extent_(extent) {}

    void Start() override;
    void LateUpdate() override;

private:
    bool IsOverFigure() const;

    Vec2 extent_;
    Vec3 restScale_{1};
    Handle<Drawable> look_;
    float shown_ = 1;
};

}  // namespace brumvale
