/*
 * Injected events wait in queues until BeginFrame takes them all, in order, so the pointer and key
 * states change just once a frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace brumvale {

void Input::InjectTap(Vec2 point) {
    InjectPointerDown(point);
    InjectPointerUp(point);
}

void Input::BeginFrame() {
    pointerEvents_ = std::exchange(queuedPointerEvents_, {});
    for (const PointerEvent& event : pointerEvents_) {
        pointer_ = event.point;
        if (event.kind == PointerEvent::Kind::Down) pointerHeld_ = true;
        if (event.kind == PointerEvent::Kind::Up) pointerHeld_ = false;
    }

    keysPressed_.reset();
    for (const auto [key, down] : std::exchange(queuedKeys_, {})) {
        // A repeated down of a held key is no new press. Down and up in one frame leave the key
        // pressed but not down.
        if (down && !keysDown_[Slot(key)]) keysPressed_.set(Slot(key));
        keysDown_[Slot(key)] = down;
    }
}

bool Input::Happened(PointerEvent::Kind kind) const {
    return std::ranges::any_of(pointerEvents_, [kind](const PointerEvent& event) { return event.kind == kind; });
}

}  // namespace brumvale
