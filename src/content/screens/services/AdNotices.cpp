/*
 * Builds the messages shown around ad requests and binds them to the ad layer's events. One
 * AdsLoading component holds them: a short notice for when no ad is available, a full-screen wait
 * for while an instant ad loads, and the no-internet panel. All three start inactive, and the
 * subscriptions at the end let AdManager's events drive that component.
 */
#include "content/screens/services/AdNotices.h"

#include "content/kit/UiKit.h"
#include "content/screens/services/OfflinePanels.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PopIn.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/AdsLoading.h"

namespace brumvale {
namespace {

using namespace ui;

Object& AddWaitingIndicator(Object& parent) {
    Object& screen = AddScreen(parent, "Waiting", order::kNotices).root;
    AddBackdrop(screen);
    Image& spinner = AddProgressRing(screen, At(0, 60, 170, 170), palette::kPink, palette::kWhite);
    spinner.fillAmount = 0.3f;
    // Linear easing keeps the speed even across the seam between turns; a curve that slows at its
    // ends would make the ring pulse every 0.9 seconds.
    Tween::RotateBy(spinner.Owner(), {0, 0, -360}, 0.9f).Eased(Ease::Linear).Loops(Tween::kEndless).InRealTime();
    AddOutlinedLabel(screen, At(0, -110, 800, 100), "One moment...");
    screen.SetActive(false);
    return screen;
}

}  // namespace

Prefab NoticeLook(std::string emoji) {
    return {"Notice", [emoji = std::move(emoji)](Object& notice) {
                notice.Add<Canvas>(order::kNotices + 10);
                Object& pill = AddCard(notice, At(0, 380, 760, 140), palette::kInk, Sprite::kFullyRound);
                pill.Add<PopIn>();
                AddIcon(pill, Left(90, 0, 84, 84), emoji);
                AddLabel(pill, Inset(150, 10, 60, 10), "No ad is ready", 56, palette::kWhite);
            }};
}

void BuildAdNotices(AdManager& layer) {
    auto& notices = layer.Owner().AddChild("AdsLoading").Add<AdsLoading>();
    notices.noRewardedCopy = NoticeLook("⏳");
    // The first copy is made here and the prefab is kept beside it, so that further copies can be
    // made.
    notices._noRewarded = notices.noRewardedCopy.InstantiateUnder(notices.Owner());
    notices._noRewarded->SetActive(false);
    notices._wait = AddWaitingIndicator(notices.Owner());
    notices._noInternet = AddNoInternetPanel(layer.Owner(), notices);

    layer._onAdNotAvailable.Subscribe(notices, &AdsLoading::OnAdNotAvailable);
    layer._onInstantAdLoading.Subscribe(notices, &AdsLoading::DisplayWait);
    layer._onInstantAdFinished.Subscribe(notices, &AdsLoading::HideWait);
}

}  // namespace brumvale
