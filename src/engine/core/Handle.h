#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/Trackable.h"

namespace brumvale {

/// A weak link: it reads as null once its target is gone, and following a null link throws instead of crashing.
/// It converts to a plain pointer, so it can be tested and compared like one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : target_(target) {
        if (!target) return;
        generation_ = static_cast<const Trackable*>(target)->generation_;
        born_ = *generation_;
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return target_ && *generation_ == born_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target)
            throw std::logic_error(target_ ? "followed a link to something destroyed" : "followed an unset link");
        return *target;
    }

private:
    T* target_ = nullptr;
    const std::uint32_t* generation_ = nullptr;
    std::uint32_t born_ = 0;
};

template <class T>
using Handles = std::vector<Handle<T>>;

}  // namespace brumvale
