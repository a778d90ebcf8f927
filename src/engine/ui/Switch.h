#pragma once

#include "engine/ui/Button.h"

namespace brumvale {

/// A button that flips between on and off.
class Switch : public Button {
public:
    bool IsOn() const { return on_; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    Event<bool> onValueChanged;
    Handle<Object> onLook;  ///< Optional: active while it is on.
    Handle<Object> offLook;

private:
    void Click() override;

    bool on_ = false;
};

}  // namespace brumvale
