/*
 * Covers the game and all but stops its time when the network is unreachable; the repeating check
 * can only raise the panel, so a returned connection resumes play only through Hide.
 */
#include "game/core/NoWifiCheck.h"

#include "engine/core/Outside.h"
#include "engine/timing/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"

namespace brumvale {
namespace {

constexpr float kPausedTimeScale = 0.0001f;

}  // namespace

void NoWifiCheck::InternetCheck() {
    if (!Outside().network->IsReachable()) Show();
}

void NoWifiCheck::Show() {
    SetPaused(true);
}

void NoWifiCheck::Hide() {
    if (Outside().network->IsReachable()) SetPaused(false);
}

void NoWifiCheck::SetPaused(bool paused) {
    canvas->SetEnabled(paused);
    graphicRaycaster->SetEnabled(paused);
    Time::SetScale(paused ? kPausedTimeScale : 1);
}

}  // namespace brumvale
