#include "content/screens/Panel.h"

#include "content/shop/Shop.h"
#include "engine/ui/PanelLine.h"

namespace brumvale {

using namespace ui;

Panel AddPanel(const Shop& shop, std::string_view title, Vec2 size, Color color, int order) {
    const Screen screen = AddScreen(shop.screens, std::string(title), order);
    screen.root.SetActive(false);
    // Opened by a press, so never held back, but what opens by itself waits until it is closed.
    shop.panels.Join(screen.root, false);
    return {screen, AddModal(screen.root, title, size, color)};
}

}  // namespace brumvale
