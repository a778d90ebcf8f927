/*
 * Runs a five-second countdown on screen and reports whether it ran out. Play stores the callback,
 * which also marks the placard as up, so it must not be empty; Update and CloseEarly both finish
 * through End.
 */
#include "game/services/house/HousePlacard.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/AppWide.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brumvale {

void HousePlacard::Awake() {
    BecomeAppWide(*this, instance);
}

void HousePlacard::Play(std::function<void(bool)> ended) {
    onEnded = std::move(ended);
    endTime = Time::RealNow() + kSeconds;
    ShowTimeLeft();
    screen->SetActive(true);
    Input::MuteKeys(true);
}

void HousePlacard::Update() {
    if (!IsUp()) return;
    ShowTimeLeft();
    if (Time::Reached(Time::RealNow(), endTime)) End(true);
}

void HousePlacard::ShowTimeLeft() {
    // With 4.2 s left the text shows 5 and the bar is 0.84 full.
    const auto left = static_cast<float>(endTime - Time::RealNow());
    secondsText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    progress->fillAmount = left / kSeconds;
}

void HousePlacard::End(bool watched) {
    if (!IsUp()) return;
    screen->SetActive(false);
    Input::MuteKeys(false);
    // Clears the mark before the call, so the callback may play the placard again.
    std::exchange(onEnded, nullptr)(watched);
}

}  // namespace brumvale
