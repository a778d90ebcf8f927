/*
 * Finds the middle of the element's box through its frame, and tests reach by asking the UI which
 * target is topmost there, so a covered element does not count.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/ui/Placement.h"
#include "engine/ui/Ui.h"

namespace brumvale {

Vec2 PointerTarget::ScreenCenter() const {
    const Frame frame = Place(Owner());
    return frame.ToScreen(frame.box.Center());
}

bool PointerTarget::IsReachable() const {
    if (!IsLive()) return false;
    const Vec2 center = ScreenCenter();
    return Region{Vec2(0), Input::ScreenSize()}.Contains(center) && Ui::Current().TargetAt(center) == this;
}

}  // namespace brumvale
