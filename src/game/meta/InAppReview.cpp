/*
 * Runs the review as a routine of two awaited steps, first a ticket and then the launch that needs
 * it. A ticket error ends it quietly, and a new call stops the previous routine first.
 */
#include "game/meta/InAppReview.h"

#include "engine/core/Outside.h"
#include "engine/timing/Await.h"

namespace brumvale {

void InAppReview::ShowReview() {
    StopRoutine(review);
    review = StartRoutine(RequestReview());
}

Routine InAppReview::RequestReview() {
    Review& store = *Outside().review;
    ReviewTicket ticket;
    co_await Await(store.RequestTicket(), ticket);
    if (!ticket.error.empty()) co_return;

    bool ran = false;
    co_await Await(store.Launch(ticket), ran);
}

}  // namespace brumvale
