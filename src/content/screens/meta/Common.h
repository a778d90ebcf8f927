#pragma once

#include "content/kit/UiKit.h"
#include "content/screens/Hud.h"
#include "content/screens/Panel.h"
#include "content/shop/Shop.h"
#include "game/meta/prizes/Prize.h"

namespace brumvale {

// What the screens of the meta-game are made with.

/// A HUD button that pops in once `area` is built.
ui::StyledButton& AddHudButton(const Area& area, Object& column, std::string name, std::string_view emoji);

/// Raised when `area` is built, and again whenever it is restored.
Event<>& WhenStanding(const Area& area);

/// Makes `element` swell and shrink, or turn round, without end.
Object& Pulsing(Object& element);
Object& Turning(Object& element);

/// A picture that rocks in front of a turning sunburst.
Image& AddShowpiece(Object& parent, const ui::Box& box, std::string_view emoji);

}  // namespace brumvale
