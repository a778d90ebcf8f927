/*
 * Hides and shrinks its objects on enable, then a routine shows them one by one and springs each
 * back to the scale recorded for it at the same index.
 */
#include "game/meta/effects/PopObjects.h"

#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"

namespace brumvale {
namespace {

constexpr float kShrunkScale = 0.1f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kSpringSeconds = 1;
// Longer than the shrink, 0.25 s against 0.1 s, so that no spring starts while its object is still
// shrinking.
constexpr Seconds kBeforeFirst{0.25f};
constexpr Seconds kBetweenObjects{0.1f};

}  // namespace

void PopObjects::OnEnable() {
    for (int i = 0; i < Count(objectsToPopUp); ++i) {
        Object& object = *objectsToPopUp[i];
        // Recorded once: an interrupted spring would otherwise leave its object the wrong size for good.
        if (i == Count(initialScale)) initialScale.push_back(object.LocalScale());
        // Ends a spring left from the last enable, which would work against the shrink.
        Tween::KillAll(object);
        Tween::Scale(object, kShrunkScale, kShrinkSeconds);
        object.SetActive(false);
    }
    StartRoutine(PopUp());
}

Routine PopObjects::PopUp() {
    co_await kBeforeFirst;
    for (int i = 0; i < Count(initialScale); ++i) {
        objectsToPopUp[i]->SetActive(true);
        Tween::Scale(*objectsToPopUp[i], initialScale[i], kSpringSeconds).Eased(Ease::OutElastic);
        co_await kBetweenObjects;
    }
}

}  // namespace brumvale
