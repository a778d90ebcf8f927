#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace brumvale {

/// A line of text that stays on screen for a moment and then removes itself.
class ShortNotice : public Component {
public:
    /// Makes a copy of `look` at the top of the scene, with `text` in its first text element, and returns it.
    static Object& Show(const Prefab& look, std::string_view text, float seconds);

private:
    void Remove() { Owner().Destroy(); }
};

}  // namespace brumvale
