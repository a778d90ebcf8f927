#pragma once

#include "game/customers/NpcBubble.h"

namespace brumvale {

/// Everything a dine-in customer can say, on a billboard over its head. It starts hidden.
NpcBubble AddCustomerBubble(Object& customer);

}  // namespace brumvale
