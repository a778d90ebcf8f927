#pragma once

#include "content/kit/ui/Elements.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"

// What shows or sets an amount. The parent of each returned text or image is the whole gauge.

namespace brumvale::ui {

/// Shows on any light ground.
inline constexpr Color kTrack = palette::kNavy.WithAlpha(0.14f);

/// A white pill with an emoji over its left end, as for the HUD's money; 280 by 80 units suit it.
Text& AddPill(Object& parent, const Box& box, std::string_view emoji, std::string_view text = "0");

/// Returns the fill, which starts empty.
Image& AddProgressBar(Object& parent, const Box& box, Color color = palette::kGold, Color track = kTrack);
/// The ring's thickness goes by the width of `box`, which therefore must not stretch.
Image& AddProgressRing(Object& parent, const Box& box, Color color = palette::kGreen, Color track = kTrack);

/// A progress bar that is set through a value and a range, and cannot be dragged.
Slider& AddValueBar(Object& parent, const Box& box, Color color = palette::kGold);
Slider& AddSlider(Object& parent, const Box& box, Color color = palette::kGreen);

/// The stick on a screen canvas of its own, which is the returned component's object.
Joystick& AddJoystick(Object& parent);

}  // namespace brumvale::ui
