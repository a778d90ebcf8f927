#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace brumvale {

class Canvas;
class Image;
class PurchaseAreaBehaviour;
class Text;

/// A price tag on the floor: a square volume, and on it a picture of what is for sale, its price and a green tide.
struct PadMark {
    Object& pad;
    Canvas& sign;
    Text& price;
    Image& filler;
};

/// The volume is the square that is drawn, so that a player pays as soon as any part of him stands on the tag.
PadMark AddPad(Object& parent, std::string name, const Vec3& at, std::string_view emoji, std::string_view currency);

/// The marked floor of a purchase area, on a new child.
PurchaseAreaBehaviour& AddPurchasePad(Object& parent, std::string_view emoji);

}  // namespace brumvale
