#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Frame.h"

namespace brumvale {

/// Marks a piece of the screen's UI, such as a corner button with its caption, that no billboard of the world is seen
/// half under: one that would lie under it waits out of sight until it is clear.
class CoversBillboards : public Component {
public:
    void Awake() override;

    /// Where it and all that it shows fall on the screen, in pixels; empty while it is not shown.
    Region OnScreen() const;
};

}  // namespace brumvale
