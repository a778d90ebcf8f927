#pragma once

#include "engine/ui/paint/Brush.h"

namespace brumvale {

/// Walks the shown canvases and makes the frame's draw list. It needs no display.
class UiPainter {
public:
    const UiDrawList& PaintFrame();

    /// What the atlas texture must be given before the list is drawn.
    std::vector<Atlas::Patch> TakePatches() { return atlas_.TakePatches(); }

private:
    void PaintCanvases();
    void PaintTree(const Object& object, Frame frame, Wash wash);
    void PaintGraphics(const Object& object, const Frame& frame, const Wash& wash);

    Fonts fonts_;
    Atlas atlas_{fonts_};
    UiDrawList list_;
};

}  // namespace brumvale
