#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace brumvale {

/// A stick that appears wherever a press lands on the world, or where one began that an element passed on to the
/// world, and that WASD and the arrow keys drive too. It works while its object is active.
class Joystick : public Component {
public:
    /// x to the right and y up the screen, of length 0 to 1.
    Vec2 Value() const { return value_; }

    void OnEnable() override;
    void OnDisable() override;

    Handle<Image> base;    ///< Enabled exactly while the stick is in use.
    Handle<Object> knob;   ///< A child of the base.
    Handle<Object> trim;   ///< Optional: more of its looks, shown along with the base.
    float radius = 110;    ///< The knob's travel.
    Vec2 restPosition{0};  ///< The base's anchored position while the keys drive it.

private:
    void Read();
    Vec2 ReadPointer() const;
    void Show(bool inUse, Vec2 value);

    std::optional<Vec2> center_;  ///< On screen, while the pointer holds the stick.
    Vec2 value_{0};
};

}  // namespace brumvale
