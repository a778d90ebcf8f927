#pragma once

#include <string>
#include <string_view>

#include "content/kit/Palette.h"
#include "content/kit/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Pictures and words. Each is an object of its own: reach it with `Owner()`. Texts may hold emoji, and shrink to fit.

namespace brumvale::ui {

/// The height of the darker edge under cards and buttons.
inline constexpr float kLip = 10;
/// For things set into a white card: rows and slots.
inline constexpr Color kWell = Rgb(0xefebf8);

/// An empty element, to group others.
Object& AddElement(Object& parent, const Box& box = Stretch(), std::string name = "Element");

Image& AddImage(Object& parent, const Box& box, Sprite sprite, Color color = {});
Image& AddIcon(Object& parent, const Box& box, std::string_view emoji);
/// A flat rounded box.
Image& AddPlate(Object& parent, const Box& box, Color color = kWell, float radius = 32);
/// A sunburst to put behind a prize.
Object& AddRays(Object& parent, const Box& box, Color color = palette::kYellow);

Text& AddLabel(Object& parent, const Box& box, std::string_view text, float size = 52, Color color = palette::kInk,
               TextAlign align = TextAlign::Center);
/// White with an ink outline: readable over the world and over any colour.
Text& AddOutlinedLabel(Object& parent, const Box& box, std::string_view text, float size = 64,
                       Color color = palette::kWhite);
/// Wraps at the width of its box.
Text& AddParagraph(Object& parent, const Box& box, std::string_view text, float size = 44,
                   Color color = palette::kSlate);

/// The colour of the lip under a face of colour `face`.
Color LipColor(Color face);

}  // namespace brumvale::ui
