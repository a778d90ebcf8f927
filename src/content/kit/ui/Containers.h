#pragma once

#include "content/kit/ui/Buttons.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/ScrollView.h"

// What holds other elements.

namespace brumvale::ui {

/// A screen canvas that takes input.
struct Screen {
    Object& root;
    Canvas& canvas;
    Raycaster& raycaster;

    void SetShown(bool shown) const {
        canvas.SetEnabled(shown);
        raycaster.SetEnabled(shown);
    }
};

Screen AddScreen(Object& parent, std::string name, int sortOrder);

/// A rounded face on a lip. What is added to it is drawn on the face.
Object& AddCard(Object& parent, const Box& box, Color color = palette::kWhite, float radius = 40);
/// The whole of `parent`, shrunk about its middle while it has no room for `size` with `margin` round it: for what is
/// laid out for a portrait screen and shows whole on a wide one, which is fewer units high.
Object& AddFitted(Object& parent, Vec2 size = Canvas::kReferenceSize, Vec2 margin = Vec2(0));

/// Covers the whole screen, fades in and takes every press that reaches it.
Object& AddBackdrop(Object& parent, Color color = Rgb(0x221a4a, 0.68f));

/// A card over a dimmed screen that springs in when `root` is activated or its canvas enabled.
struct Modal {
    Object& root;
    Object& card;  ///< The title ribbon covers its top 70 units.
    Text& title;
    StyledButton& close;  ///< Not yet bound. Deactivate its object if the panel has no use for it.
};

/// Up to 980 by 1700 units fit a portrait window; on a wide one a card taller than it shrinks to fit.
Modal AddModal(Object& parent, std::string_view title, Vec2 size, Color ribbon = palette::kPink);

/// The same card at the foot of the screen, with nothing dimmed: the player can still walk away from it.
Modal AddSheet(Object& parent, std::string_view title, Vec2 size, Color ribbon = palette::kPink);

/// A title on a banner with folded ends.
Text& AddRibbon(Object& parent, const Box& box, std::string_view title, Color color = palette::kPink);

/// Lines up what is added to it, closing the gaps of inactive children. It grows and shrinks about its pivot, which is
/// its centre unless you move it, so the length given in `box` does not matter.
Object& AddRow(Object& parent, const Box& box, float spacing = 24);
Object& AddColumn(Object& parent, const Box& box, float spacing = 24);

struct ScrollList {
    ScrollView& view;
    Object& content;  ///< A column or row: add the entries here, with `Sized`.
};

ScrollList AddScrollList(Object& parent, const Box& box, float spacing = 16, Axis axis = Axis::Vertical);

}  // namespace brumvale::ui
