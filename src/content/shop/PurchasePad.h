#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace brumvale {

class Canvas;
class Image;
class PurchaseAreaBehaviour;
class Text;

/// What a pad shows on the floor: a picture of what is for sale, its price, and a green tide.
struct PadMark {
    Canvas& sign;
    Text& price;
    Image& filler;
};

PadMark AddPadMark(Object& pad, std::string_view emoji, std::string_view currency);

/// The marked floor of a purchase area, on a new child.
PurchaseAreaBehaviour& AddPurchasePad(Object& parent, std::string_view emoji);

}  // namespace brumvale
