/*
 * Turns an ordinary ad button into one that loads its ad in instant mode, from the ad unit kept
 * for that use.
 */
#include "content/screens/services/InstantAdButton.h"

#include "content/kit/UiKit.h"

namespace brumvale {

RewardedAdButton& AddInstantAdButton(Object& parent, const ui::Box& box, std::string_view caption) {
    auto& button = ui::AddAdButton(parent, box, caption).Owner().Add<RewardedAdButton>();
    button._loadingType = LoadingTypes::Instant;
    button.SetIndex(kInstantAdUnit);
    return button;
}

}  // namespace brumvale
