#pragma once

#include <string_view>

#include "content/kit/ui/Buttons.h"

namespace brumvale {

class ThirdPersonController;
struct Shop;

/// The balances, the objective line and two columns of buttons.
struct Hud {
    /// The HUD's canvas.
    Object& root;
    Object& left;
    Object& right;

    /// Adds a button to the foot of a column. The column closes up over buttons that are inactive.
    static ui::StyledButton& AddButton(Object& column, std::string_view emoji);
};

Hud BuildHud(const Shop& shop, ThirdPersonController& movement);

}  // namespace brumvale
