/*
 * Runs an endless loop that, once the shop has loaded, settles the screen, lists purchases and
 * chores afresh, carries the one worth most through to its end and notes the time, so that Choose
 * can favour what has been neglected.
 */
#include "playtest/Bot.h"

#include <algorithm>

#include "engine/timing/Time.h"
#include "playtest/Chores.h"

namespace brumvale {

Bot::Bot(const ShopView& shop, bool watchAds)
    : shop_(shop), moves_(shop, watchAds), purchases_(shop, moves_), playing_(Play(), *this, "bot") {}

Routine Bot::Play() {
    constexpr Seconds kSecondThought{0.1f};
    co_await Until{[this] { return !shop_.IsLoading(); }};
    while (true) {
        co_await moves_.Settle();
        Errands errands;
        purchases_.List(errands);
        ListChores(shop_, moves_, errands);
        if (const Errand* errand = Choose(errands)) {
            co_await errand->run();
            lastDone_[errand->name] = Time::Now();
        }
        co_await kSecondThought;
    }
}

const Errand* Bot::Choose(const Errands& errands) {
    // So many seconds of neglect double an errand's worth, and so long a walk halves it.
    constexpr float kPatience = 20;
    constexpr float kShortWalk = 10;
    const auto worth = [this](const Errand& errand) {
        // A name not yet in the map reads as last done at 0. With weight 4, 20 seconds of neglect
        // and a distance of 10, an errand is worth 4 * 2 / 2 = 4.
        const auto neglect = static_cast<float>(Time::Now() - lastDone_[errand.name]);
        return errand.weight * (1 + neglect / kPatience) /
               (1 + glm::distance(errand.place, PlayerPosition()) / kShortWalk);
    };
    return errands.empty() ? nullptr : &*std::ranges::max_element(errands, {}, worth);
}

}  // namespace brumvale
