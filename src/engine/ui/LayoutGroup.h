#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace brumvale {

enum class Axis { Horizontal, Vertical };

/// Lines its active children up in sibling order, from the left or the top, and sizes its own box to hold them.
///
/// The children are anchored to its left or top edge. They are placed anew only when their order, number
/// or sizes have changed or the group is enabled again, so in between they can be animated. That happens when they are
/// drawn, pressed or asked for their `AnchoredPosition`; call `Arrange` before reading a local position directly.
class LayoutGroup : public Component {
public:
    explicit LayoutGroup(Axis along = Axis::Vertical, float gap = 0) : axis(along), spacing(gap) {}

    void Arrange();
    /// Arranges the enabled group on `object`, if there is one.
    static void ArrangeOn(const Object& object);

    void OnEnable() override { arranged_.clear(); }

    Axis axis;
    float spacing;
    float padding = 0;         ///< Before the first child and after the last.
    bool countsScale = false;  ///< Whether a scaled child takes more or less room.

private:
    struct Slot {
        Handle<Rect> child;
        float length;

        bool operator==(const Slot& other) const { return child.Get() == other.child.Get() && length == other.length; }
    };

    int AxisIndex() const { return axis == Axis::Horizontal ? 0 : 1; }
    std::vector<Slot> Measure() const;

    std::vector<Slot> arranged_;
};

}  // namespace brumvale
