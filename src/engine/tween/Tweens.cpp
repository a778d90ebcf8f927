/*
 * Advances the running tweens and sweeps out the finished ones. Release and KillAll leave the
 * list's length alone, so callbacks may use either while Update walks it; the slots go only in the
 * sweep at its end.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace brumvale {

std::unique_ptr<Tween> Tweens::Release(const Tween& tween) {
    const auto place = std::ranges::find(running_, &tween, &std::unique_ptr<Tween>::get);
    // A tween released before is not found either, as its slot is null by then.
    if (place == running_.end()) throw std::logic_error("a tween can be in one sequence only");
    return std::move(*place);
}

void Tweens::KillAll(const Trackable& owner) {
    for (const auto& tween : running_) {
        if (tween && tween->owner_ == &owner) tween->Kill();
    }
}

void Tweens::Update() {
    // By index: callbacks make new tweens, which begin in the next frame.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        // Adding a tween in a callback may reallocate the list, but not move the tween itself.
        Tween* tween = running_[i].get();
        if (!tween || tween->IsOver()) continue;
        try {
            tween->Advance();
        } catch (const std::exception& exception) {
            // Killed, so that it is swept out and does not throw again next frame.
            tween->Kill();
            Log::Exception(exception, "a tween");
        }
    }
    std::erase_if(running_, [](const auto& tween) { return !tween || tween->IsOver(); });
}

}  // namespace brumvale
