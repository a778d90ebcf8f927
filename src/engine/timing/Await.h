#pragma once

#include <optional>

#include "engine/timing/Routine.h"
#include "platform/Pending.h"

namespace brumvale {

/// Waits for the answer of an outside service and puts it into `answer`, a variable of the awaiting routine.
template <class T>
Routine Await(const Pending<T>& pending, T& answer) {
    std::optional<T> arrived;
    while (!(arrived = pending())) co_await NextFrame{};
    answer = std::move(*arrived);
}

}  // namespace brumvale
