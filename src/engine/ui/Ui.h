#pragma once

#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CoversBillboards.h"
#include "engine/ui/GivesWay.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/PointerTarget.h"

namespace brumvale {

/// Keeps the canvases in order and hands each press to the topmost element that takes it.
class Ui : public Ambient<Ui> {
public:
    void Register(Canvas& canvas);
    void Register(GivesWay& billboard);
    void Register(CoversBillboards& cover);

    /// Back to front: planes, then billboards from far to near, then the screen by sort order.
    std::vector<Canvas*> ShownCanvases() const;

    /// What a press at a screen point would go to; null for the world.
    PointerTarget* TargetAt(Vec2 point) const;

    void Update();
    /// Draws the billboards that give way aside from `keepClear`, once everything has moved in the frame, and keeps out
    /// of sight those that the screen's edge would cut or that would lie under what covers them.
    void PlaceBillboards();

    /// What the world's billboards step aside from.
    KeepClear keepClear;
    /// Where `keepClear` is on the screen in this frame, worked out once for everything that keeps off it.
    const Region& KeptClear();
    /// Where the screen's UI covers billboards in this frame, in pixels, as measured at the first ask; the billboards
    /// are placed by a measure of their own, once the frame's late updates are done.
    const std::vector<Region>& Covered();

    /// Raised every frame once it is known who took the press.
    Event<> pointerRouted;
    /// Raised when an element hands a press that it held on to the world, with the point where the press landed.
    Event<Vec2> pressPassedOn;
    /// Raised for every button and switch, just before its own listeners: the place for a click sound.
    Event<> buttonClicked;

private:
    void Route(const PointerEvent& event);
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release(bool inside);
    void MeasureCovered();

    Handles<Canvas> canvases_;
    Handles<GivesWay> givingWay_;
    Handles<CoversBillboards> covers_;
    Handle<PointerTarget> held_;
    Vec2 pressPoint_{0};
    Region keptClear_;
    std::int64_t keptClearFrame_ = -1;
    std::vector<Region> covered_;
    std::int64_t coveredFrame_ = -1;
    Vec2 coveredScreen_{0};
};

}  // namespace brumvale
