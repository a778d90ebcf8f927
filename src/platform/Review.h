#pragma once

#include <string>

#include "platform/Pending.h"

namespace brumvale {

struct ReviewTicket {
    std::string error;  ///< Empty when the ticket is good.
    int id = 0;
};

/// The store's in-app review flow. Whether a dialog really appears is the store's decision.
class Review {
public:
    virtual ~Review() = default;

    virtual Pending<ReviewTicket> RequestTicket() = 0;
    /// Answers when the flow has ended, with whether it ran.
    virtual Pending<bool> Launch(const ReviewTicket& ticket) = 0;
};

}  // namespace brumvale
