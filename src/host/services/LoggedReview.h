#pragma once

#include "engine/core/Log.h"
#include "platform/Review.h"

namespace brumvale {

/// There is no store to ask, so a review request is only logged.
class LoggedReview : public Review {
public:
    Pending<ReviewTicket> RequestTicket() override { return Ready(ReviewTicket{.id = ++tickets_}); }

    Pending<bool> Launch(const ReviewTicket& ticket) override {
        Log::Info("Review requested with ticket {}", ticket.id);
        return Ready(true);
    }

private:
    int tickets_ = 0;
};

}  // namespace brumvale
