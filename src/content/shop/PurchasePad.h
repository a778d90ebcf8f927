#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace brumvale {

class PurchaseAreaBehaviour;

/// The marked floor of a purchase area, on a new child: a picture of what is for sale, its price, and a green tide.
PurchaseAreaBehaviour& AddPurchasePad(Object& parent, std::string_view emoji);

}  // namespace brumvale
