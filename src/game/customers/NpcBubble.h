#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class Canvas;
class Image;
class Text;

enum class Bubble { Order = 1, Phone, Sleep, NoSeat, Angry, WakeUp };

/// The parts of the speech bubble over a dine-in customer.
struct NpcBubble {
    Handle<Canvas> scoreCanvas;
    Handle<Object> ScoreCard;
    Handle<Object> ScoreCardPizza;
    Handle<Object> Cellphone;
    Handle<Object> Sleep;
    Handle<Object> noSeat;
    Handle<Object> angry;
    Handle<Object> wakeUp;
    Handle<Object> radial;
    Handle<Text> donutrequired_text;
    Handle<Text> pizzarequired_text;
    /// Fills while the player stands by a caller or a sleeper.
    Handle<Image> radialFill;

    /// Shows `first` and `second`, and no other part. With neither, the bubble is hidden.
    void ShowOnly(const Object* first = nullptr, const Object* second = nullptr) const;
};

}  // namespace brumvale
