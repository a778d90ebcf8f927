/*
 * Aligns the customer with its slot and flags it as first in line.
 */
#include "game/customers/QueueingCustomer.h"

namespace brumvale {

void QueueingCustomer::TakeHeadOfLine() {
    FaceLikeTarget();
    topQueueReaced = true;
}

}  // namespace brumvale
