/*
 * Shows the form on Ask and reports one answer through the callback on Answer.
 */
#include "game/services/house/ConsentForm.h"

#include <utility>

#include "engine/scene/AppWide.h"

namespace brumvale {

void ConsentForm::Awake() {
    BecomeAppWide(*this, instance);
}

void ConsentForm::Ask(std::function<void(bool)> answered) {
    onAnswered = std::move(answered);
    screen->SetActive(true);
}

void ConsentForm::Answer(bool accepted) {
    screen->SetActive(false);
    // Emptied before the call, so the callback may ask again.
    if (onAnswered) std::exchange(onAnswered, nullptr)(accepted);
}

}  // namespace brumvale
