#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

struct AudioClip;
class Canvas;
class Text;

/// A car's order at the drive-thru, and the bubble that shows it.
class carDetails : public Component {
public:
    /// Shows what is still wanted, with a toot.
    void ShowCanvas();
    void HideCanvas();
    void ShowCount();

    int TotalBoxRequired = 0;
    int initialBoxRequirement = 0;
    Wired<Canvas> CarCanvas;
    Wired<Text> Boxrequired_text;
    const AudioClip* horn = nullptr;
};

}  // namespace brumvale
