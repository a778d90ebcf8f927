#pragma once

#include <string_view>

#include "content/kit/ui/CanvasOrder.h"
#include "content/kit/ui/Containers.h"

namespace brumvale {

struct Shop;

/// A modal on a screen of its own, whose root starts inactive.
struct Panel {
    ui::Screen screen;
    ui::Modal modal;
};
Panel AddPanel(const Shop& shop, std::string_view title, Vec2 size, Color color, int order = ui::order::kPanels);

}  // namespace brumvale
