#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace brumvale {

template <class T>
class Stage;

/// A component that is advanced at a place of its own in the frame, by the `Stage` of its class, while it is live.
template <class T>
class Staged : public Component {
public:
    void OnEnable() override {
        if (!std::exchange(listed_, true)) Stage<T>::Current().members_.emplace_back(static_cast<T*>(this));
    }

private:
    friend class Stage<T>;

    bool listed_ = false;
};

/// Calls `Advance` on the live components of one class, in the order they were enabled.
template <class T>
class Stage : public Ambient<Stage<T>> {
public:
    void Update() {
        std::erase_if(members_, [](T* member) { return !member || !(member->listed_ = member->IsLive()); });
        // By index: a callback may enable more of them.
        for (std::size_t i = 0; i < members_.size(); ++i) {
            T& member = *members_[i];
            if (member.IsLive()) Guarded(member.Owner().Name(), [&] { member.Advance(); });
        }
    }

    /// Those that have been enabled, some of which may have been switched off or destroyed since.
    const Handles<T>& Members() const { return members_; }

private:
    friend class Staged<T>;

    Handles<T> members_;
};

}  // namespace brumvale
