#pragma once

#include <type_traits>

// What a routine can `co_await`, besides another routine. A wait for time or frames lasts until the next frame at
// least. A condition that already holds, and a routine that has already ended, let the routine go on in the same frame.

namespace brumvale {

/// Game time, which follows the time scale.
struct Seconds {
    float seconds;
};

/// Time that passes even while the game is paused.
struct RealSeconds {
    float seconds;
};

struct NextFrame {};

struct Frames {
    int count;
};

/// Until a condition holds, which is asked once a frame. One that already holds does not wait at all.
template <class Condition>
struct Until {
    // g++ 12 destroys the captures of a temporary lambda twice inside a co_await expression.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture only pointers, handles and numbers");

    Condition condition;
};

template <class Condition>
Until(Condition) -> Until<Condition>;

}  // namespace brumvale
