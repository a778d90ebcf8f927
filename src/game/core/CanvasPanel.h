#pragma once

#include "engine/scene/Wired.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"

namespace brumvale {

/// A panel that opens and closes by its canvas and its input, while its objects stay active.
struct CanvasPanel {
    Wired<Canvas> canvas;
    Wired<Raycaster> graphicRaycaster;

    bool IsOpen() const { return canvas->IsEnabled(); }

    void SetOpen(bool open) const {
        canvas->SetEnabled(open);
        graphicRaycaster->SetEnabled(open);
    }
};

}  // namespace brumvale
