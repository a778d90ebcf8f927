#pragma once

#include <cassert>

namespace brumvale {

/// Base of the engine's systems: one of each exists at a time, owned by the `Engine` and reached with `Current()`.
template <class System>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static System& Current() {
        assert(current_ && "no engine is running");
        return static_cast<System&>(*current_);
    }

protected:
    Ambient() {
        assert(!current_ && "only one engine runs at a time");
        current_ = this;
    }
    ~Ambient() { current_ = nullptr; }

private:
    static inline Ambient* current_ = nullptr;
};

}  // namespace brumvale
