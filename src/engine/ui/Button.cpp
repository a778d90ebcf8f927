/*
 * Follows a press as it moves on and off the button, and clicks when it ends inside.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Placement.h"
#include "engine/ui/Ui.h"

namespace brumvale {

void Button::OnPress(Vec2 /*point*/) {
    pressed_ = true;
}

void Button::OnDrag(Vec2 point) {
    pressed_ = Place(Owner()).Covers(point, touchMargin);
}

void Button::OnRelease(bool inside) {
    // Cleared first, so click handlers already find the button up.
    pressed_ = false;
    if (!inside || !interactable) return;
    Ui::Current().buttonClicked.Raise();
    Click();
}

}  // namespace brumvale
