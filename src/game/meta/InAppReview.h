#pragma once

#include "engine/scene/Component.h"

namespace brumvale {

/// Asks the store to invite the player to a review. Nothing is reported back.
class InAppReview : public Component {
public:
    static inline Handle<InAppReview> instance;

    void ShowReview();

    void Awake() override { instance = this; }

private:
    static Routine RequestReview();

    RoutineHandle review;
};

}  // namespace brumvale
