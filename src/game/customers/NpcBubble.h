#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Canvas;
class Image;
class Text;

enum class Bubble { Order = 1, Phone, Sleep, NoSeat, Angry, WakeUp };

/// The parts of the speech bubble over a dine-in customer.
struct NpcBubble {
    Wired<Canvas> scoreCanvas;
    Wired<Object> ScoreCard;
    Wired<Object> ScoreCardPizza;
    Wired<Object> Cellphone;
    Wired<Object> Sleep;
    Wired<Object> noSeat;
    Wired<Object> angry;
    Wired<Object> wakeUp;
    Wired<Object> radial;
    Handle<Text> donutrequired_text;
    Handle<Text> pizzarequired_text;
    /// Fills while the player stands by a caller or a sleeper.
    Wired<Image> radialFill;

    /// Shows `first` and `second`, and no other part. With neither, the bubble is hidden.
    void ShowOnly(const Object* first = nullptr, const Object* second = nullptr) const;
};

}  // namespace brumvale
