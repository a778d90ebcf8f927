/*
 * Lines children up by first measuring them and then, if the measurements differ from the last
 * ones kept, setting their positions and the group's own length.
 */
#include "engine/ui/LayoutGroup.h"

namespace brumvale {

void LayoutGroup::ArrangeOn(const Object& object) {
    if (auto* group = object.Get<LayoutGroup>(); group && group->IsEnabled()) group->Arrange();
}

std::vector<LayoutGroup::Slot> LayoutGroup::Measure() const {
    const int along = AxisIndex();
    std::vector<Slot> slots;
    for (const auto& child : Owner().Children()) {
        auto* rect = child->Get<Rect>();
        if (!rect || !child->IsActiveSelf() || child->IsDoomed()) continue;
        // A nested group sets its own size when arranged, so this must come before that size is
        // read.
        ArrangeOn(*child);
        slots.push_back({rect, rect->size[along] * (countsScale ? child->LocalScale()[along] : 1)});
    }
    return slots;
}

void LayoutGroup::Arrange() {
    std::vector<Slot> slots = Measure();
    // Equal slots leave positions alone, which is what lets tweens move the children; clearing
    // `arranged_` forces a new pass.
    if (slots == arranged_) return;
    arranged_ = std::move(slots);

    const int along = AxisIndex();
    const bool downwards = axis == Axis::Vertical;
    float used = padding;
    for (const auto& [child, length] : arranged_) {
        const float pivot = child->pivot[along];
        Vec3 position = child->Owner().LocalPosition();
        // Positions are those of pivots: downwards, with 10 used, a length of 100 and a pivot of
        // 0.5, y is -60.
        position[along] = downwards ? -used - length * (1 - pivot) : used + length * pivot;
        child->Owner().SetLocalPosition(position);
        child->anchors.min[along] = child->anchors.max[along] = downwards ? 1 : 0;
        used += length + spacing;
    }
    if (auto* rect = Owner().Get<Rect>()) rect->size[along] = arranged_.empty() ? 0 : used - spacing + padding;
}

}  // namespace brumvale
