#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace brumvale {

/// An answer that is on its way. Asking never blocks and gives nothing until the answer is there; letting go of it
/// abandons the work.
template <class T>
using Pending = std::function<std::optional<T>()>;

/// An answer that is there already.
template <class T>
Pending<T> Ready(T value) {
    return [value = std::move(value)] { return std::optional<T>(value); };
}

}  // namespace brumvale
