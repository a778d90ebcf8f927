#include "engine/ui/Switch.h"

namespace brumvale {

void Switch::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    onValueChanged.Raise(on);
}

void Switch::Click() {
    SetOn(!on_);
    Button::Click();
}

}  // namespace brumvale
