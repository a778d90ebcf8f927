/*
 * Click flips the state through SetOn, which swaps the looks and tells the listeners, before
 * Button handles the click.
 */
#include "engine/ui/Switch.h"

namespace brumvale {

void Switch::SetOn(bool on) {
    if (on == on_) return;
    SetOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Switch::SetOnWithoutNotify(bool on) {
    on_ = on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void Switch::Click() {
    SetOn(!on_);
    Button::Click();
}

}  // namespace brumvale
