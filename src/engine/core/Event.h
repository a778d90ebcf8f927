#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace brumvale {

/// A list of listeners, called in the order they subscribed. A raise works on the list as it stood when it began.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens for as long as the event exists.
    void Subscribe(Listener listener) { entries_.push_back({nullptr, false, std::move(listener)}); }

    /// Listens until `owner` unsubscribes or dies.
    void Subscribe(const Trackable& owner, Listener listener) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.IsOrphan(); });
        entries_.push_back({owner, true, std::move(listener)});
    }

    template <class Owner, class Base>
    void Subscribe(Owner& owner, void (Base::*method)(Args...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Unsubscribe(const Trackable& owner) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == &owner; });
    }

    void Raise(Args... args) const {
        for (const Entry& entry : std::vector(entries_)) {
            if (!entry.IsOrphan()) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Handle<const Trackable> owner;
        bool owned;
        Listener listener;

        bool IsOrphan() const { return owned && !owner; }
    };

    std::vector<Entry> entries_;
};

}  // namespace brumvale
