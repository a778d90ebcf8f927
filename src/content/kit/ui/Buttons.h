#pragma once

#include "content/kit/ui/Elements.h"
#include "engine/ui/Button.h"
#include "engine/ui/Switch.h"

// Green buys, blue plays an ad, red closes, gold is special. However small a button looks, it takes presses over at
// least 110 units. For the click sound, subscribe to `Ui::Current().buttonClicked`.

namespace brumvale::ui {

/// A button with links to its looks. What is added to its object sinks with the face.
class StyledButton : public Button {
public:
    void SetColor(Color color);

    Handle<Image> face;
    Handle<Text> caption;  ///< Of the buttons that have one.
    Handle<Image> icon;
};

/// Names a button's object, by which tests and the bot find it.
StyledButton& Named(std::string name, StyledButton& button);

/// Only a face on a lip, to be filled by the caller: a card that can be tapped.
StyledButton& AddBlankButton(Object& parent, const Box& box, Color color = palette::kWhite, float radius = 36);

/// The caption may hold emoji: "💎 25".
StyledButton& AddButton(Object& parent, const Box& box, std::string_view caption, Color color = palette::kGreen);
/// Blue, with a play sign before the caption.
StyledButton& AddAdButton(Object& parent, const Box& box, std::string_view caption);

/// The HUD's square button; 120 units suit it.
StyledButton& AddIconButton(Object& parent, const Box& box, std::string_view emoji, Color color = palette::kWhite);
StyledButton& AddRoundButton(Object& parent, const Box& box, std::string_view emoji, Color color = palette::kBlue);
StyledButton& AddCloseButton(Object& parent, const Box& box = TopRight(-30, -30, 104, 110));

/// 170 by 90 units suit it.
Switch& AddSwitch(Object& parent, const Box& box, bool on = false);

}  // namespace brumvale::ui
