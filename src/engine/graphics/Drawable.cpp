/*
 * Lists the enabled drawables, each knowing its slot, so that leaving is quick: the last one fills
 * the gap.
 */
#include "engine/graphics/Drawable.h"

namespace brumvale {

void Drawable::OnEnable() {
    auto& live = Drawables::Current().live_;
    slot_ = live.size();
    live.push_back(this);
}

void Drawable::OnDisable() {
    auto& live = Drawables::Current().live_;
    live[slot_] = live.back();
    live[slot_]->slot_ = slot_;
    live.pop_back();
}

}  // namespace brumvale
