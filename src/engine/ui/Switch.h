#pragma once

#include "engine/ui/Button.h"

namespace brumvale {

/// A button that flips between on and off.
class Switch : public Button {
public:
    bool IsOn() const { return on_; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on) { on_ = on; }

    Event<bool> onValueChanged;

private:
    void Click() override;

    bool on_ = false;
};

}  // namespace brumvale
