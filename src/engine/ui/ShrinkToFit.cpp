/*
 * Scales the element by the tighter of its two axes, never above 1, refitting every frame.
 */
#include "engine/ui/ShrinkToFit.h"

#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace brumvale {

void ShrinkToFit::Fit() {
    const Vec2 room = Owner().Get<Rect>()->ActualSize() - 2.0f * margin_;
    const Vec2 fit = room / size_;
    Owner().SetLocalScale(Vec3(glm::clamp(glm::min(fit.x, fit.y), 0.0f, 1.0f)));
}

}  // namespace brumvale
