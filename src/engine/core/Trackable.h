#pragma once

#include <cstdint>

namespace brumvale {

template <class T>
class Handle;

/// Base of everything a `Handle` can point to. Main thread only.
class Trackable {
public:
    Trackable();
    ~Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

private:
    template <class T>
    friend class Handle;

    /// A counter that outlives this thing and is raised when it dies.
    std::uint32_t* generation_;
};

}  // namespace brumvale
