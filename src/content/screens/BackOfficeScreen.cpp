/*
 * Lays out the overlay for steering the clerk, 20 above the HUD's order, and returns its root,
 * dollar text and leave button. It subscribes to nothing, so the button's click is left to the
 * caller.
 */
#include "content/screens/BackOfficeScreen.h"

#include "content/kit/UiKit.h"

namespace brumvale {

BackOfficeScreen BuildBackOfficeScreen(Object& screens) {
    using namespace ui;
    Object& root = AddScreen(screens, "Back office", order::kHud + 20).root;
    AddOutlinedLabel(root, Bottom(0, 400, 860, 60), "Hold where the clerk should run", 46);
    AddOutlinedLabel(root, Bottom(0, 340, 860, 60), "Bring papers to a desk to earn dollars", 40, palette::kYellow);
    Text& dollars = AddPill(root, Bottom(-135, 220, 290, 90), "🪙");

    Button& leave = AddButton(root, Bottom(160, 220, 250, 120), "Leave", palette::kRed);
    leave.Owner().SetName("Leave back office");
    return {root, dollars, leave};
}

}  // namespace brumvale
