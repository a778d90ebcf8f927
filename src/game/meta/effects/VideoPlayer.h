#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace brumvale {

/// Plays a film, which is a clip on the objects below it, whenever its object is activated.
class VideoPlayer : public Component {
public:
    explicit VideoPlayer(Clip clip) : film(std::move(clip)) {}

    Event<> onEnded;

private:
    void Awake() override {
        film.Raise(film.Length(), "End");
        Owner().Add<Animator>(std::move(film)).On("End", [this] { onEnded.Raise(); });
    }

    Clip film;
};

}  // namespace brumvale
