/*
 * Introduces a kind of visitor with one camera pan. A Show method passes its mark, camera and
 * follow-up to BeginIntro, which aims the camera at the visitor and starts a delay; the follow-up
 * then hands the camera to the panning manager. The phone call has one stage more, in which it
 * waits for the level panel to close.
 */
#include "engine/camera/VirtualCamera.h"
#include "game/core/GameConstants.h"
#include "game/floor/CameraPanningManager.h"
#include "game/meta/LevelComplete.h"
#include "game/meta/UIManager.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {

// The camera shows the player the first phone call, VIP, vlogger and delivery rider.

namespace {

constexpr float kCallDelay = 2;
constexpr float kVipDelay = 3.5f;
constexpr float kShortDelay = 0.5f;
constexpr float kHold = 2;
constexpr float kVipHold = 4;

constexpr std::string_view kCallKey = "callTutorialDone";
constexpr std::string_view kVipKey = "VipTutorialDone";
constexpr std::string_view kVloggerKey = "VeloggerTutorialDone";
constexpr std::string_view kDeliveryKey = "DeliveryGuyTutorialDone";

void PanTo(VirtualCamera& camera, float hold) {
    camera.Owner().SetActive(true);
    CameraPanningManager::instance->TriggerCameraTransition(camera, hold);
}

}  // namespace

void Tutorial::ShowCallTutorial(Object& target) {
    BeginIntro(kCallKey, *CallCamera, target, &Tutorial::ShowCallT, kCallDelay);
}

void Tutorial::ShowVIPTutorial(Object& target) {
    BeginIntro(kVipKey, *VIPCamera, target, &Tutorial::OnCameraVIP, kVipDelay);
}

void Tutorial::ShowVloggerTutorial(Object& target) {
    BeginIntro(kVloggerKey, *VeloggerGuyCamera, target, &Tutorial::OnCameraVelogger, kShortDelay);
}

void Tutorial::ShowDeliveryGuyutorial(Object& target) {
    BeginIntro(kDeliveryKey, *DeliveryGuyCamera, target, &Tutorial::OnCameraDelivery, kShortDelay);
}

void Tutorial::ReadIntroMarks() {
    for (const std::string_view key : {kCallKey, kVipKey, kVloggerKey, kDeliveryKey}) GameConstants::IsDone(key);
}

void Tutorial::BeginIntro(std::string_view key, VirtualCamera& camera, Object& target, void (Tutorial::*next)(),
                          float delay) {
    if (GameConstants::IsDone(key)) return;
    // Stored before the pan, so that a second visitor during the delay starts nothing. A run that
    // ends in the delay does not get the intro again.
    GameConstants::MarkDone(key);
    camera.follow = camera.lookAt = target;
    Invoke(next, delay);
}

// Looks again every 2 seconds while the level panel is open, then waits 2 more. If the panel
// closes 5 seconds after the intro began, the looks at 2, 4 and 6 seconds lead to a pan at 8.
void Tutorial::ShowCallT() {
    const bool covered = UIManager::instance->levelComplete->panel.IsOpen();
    Invoke(covered ? &Tutorial::ShowCallT : &Tutorial::OnCameraCall, kCallDelay);
}

void Tutorial::OnCameraCall() {
    PanTo(*CallCamera, kHold);
}

void Tutorial::OnCameraVIP() {
    PanTo(*VIPCamera, kVipHold);
}

void Tutorial::OnCameraVelogger() {
    PanTo(*VeloggerGuyCamera, kHold);
}

void Tutorial::OnCameraDelivery() {
    PanTo(*DeliveryGuyCamera, kHold);
}

}  // namespace brumvale
