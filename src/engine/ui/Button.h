#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerTarget.h"

namespace brumvale {

/// Fires when a press that began on it ends on it. While it is held its children sink; while it is not interactable
/// it is greyed out, and swallows presses.
class Button : public PointerTarget {
public:
    bool IsPressed() const { return pressed_ && interactable; }

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool inside) override;
    void OnDisable() override { pressed_ = false; }

    Event<> onClick;
    bool interactable = true;
    float sinkDepth = 8;

protected:
    virtual void Click() { onClick.Raise(); }

private:
    bool pressed_ = false;
};

}  // namespace brumvale
