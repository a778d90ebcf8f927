#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Frame.h"

namespace brumvale {

enum class CanvasSpace {
    Screen,     ///< Covers the window, of which 1080 by 1920 units fit a portrait one; see `kLandscapeHeight`.
    Billboard,  ///< At its object's place in the world, facing the camera, in front of everything there.
    Plane,      ///< In its object's xy plane, read looking along +z and hidden by what stands before it.
};

/// The root of a tree of UI elements. While it is disabled nothing below it is drawn.
class Canvas : public Component {
public:
    static inline const Vec2 kReferenceSize{1080, 1920};
    /// Units of height that a landscape window shows, and between it and a portrait one in proportion to the shape, so
    /// that text stays as large as a thumb would have it; a card taller than that shrinks to fit (`ShrinkToFit`).
    static constexpr float kLandscapeHeight = 1280;
    /// UI units to a world unit: from the play camera, world canvases look as large as screen ones.
    static constexpr float kUnitsPerWorldUnit = 80;

    explicit Canvas(int order = 0, CanvasSpace where = CanvasSpace::Screen) : sortOrder(order), space(where) {}
    explicit Canvas(CanvasSpace where) : Canvas(0, where) {}

    /// Pixels to a unit of a screen canvas.
    static float ScreenScale();
    static Frame ScreenFrame();

    /// Enabled, active and not held back, as is every canvas above it.
    bool IsShown() const;
    Frame RootFrame() const;

    void Awake() override;

    int sortOrder;  ///< Higher is in front. World canvases are behind all screen ones.
    /// Kept from sight and from presses while it waits for its turn, without being disabled.
    bool heldBack = false;
    CanvasSpace space;
    /// World units along the screen's x by which a billboard is drawn aside from its place, and down the screen.
    float sideways = 0;
    float lowered = 0;
};

}  // namespace brumvale
