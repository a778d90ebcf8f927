#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// Base of the elements that take presses within their object's box. The topmost one gets the press.
class PointerTarget : public Component {
public:
    /// The middle of its box, in pixels.
    Vec2 ScreenCenter() const;
    /// Whether it is on screen and a tap at `ScreenCenter()` would reach it.
    bool IsReachable() const;

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// `inside` is false when the pointer has left the element, or a scroll view has taken the press over.
    virtual void OnRelease(bool /*inside*/) {}
    /// Whether a drag that starts here stays here, even inside a scroll view.
    virtual bool KeepsDrags() const { return false; }
    /// Whether a drag that starts here goes on to the world as if the press had landed there: for an element that
    /// only wants to be held still, over ground where a thumb may start walking.
    virtual bool PassesDragsOn() const { return false; }

    float touchMargin = 0;  ///< How far beyond its box it still takes a press.
};

}  // namespace brumvale
