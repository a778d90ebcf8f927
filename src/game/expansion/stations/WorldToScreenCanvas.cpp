#include "game/expansion/stations/WorldToScreenCanvas.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "game/expansion/stations/UpgradeStation.h"
#include "game/floor/CameraPanningManager.h"
#include "game/meta/UIManager.h"
#include "game/meta/guidance/ArrowMovement.h"

namespace brumvale {

Routine WorldToScreenCanvas::SetUp() {
    constexpr Seconds kPause{0.15f};
    co_await kPause;
    station->LoadIsPurchased();
    co_await kPause;

    if (station->IsBought()) {
        arrow->SetActive(false);
        SetUpgrades();
        co_return;
    }
    if (nextCamera) {
        CameraPanningManager& pans = *CameraPanningManager::instance;
        pans.TriggerCameraTransition(*nextCamera, pans.defaultTransitionDuration);
    }
    if (auto* movement = arrow->Get<ArrowMovement>()) movement->currentTask = station->_upgradeTask;
    arrow->SetActive(true);
}

void WorldToScreenCanvas::SetUpgrades() const {
    station->SetUpgradeTask();
}

void WorldToScreenCanvas::ShowRelatedCanvas() {
    HideButtonIfBought();
    UIManager::instance->ShowUpgradePanel();
    station->ShowUpgradePanel();
}

void WorldToScreenCanvas::OnDisable() {
    if (instantiatedButton) instantiatedButton->Destroy();
    instantiatedButton = nullptr;
}

void WorldToScreenCanvas::OnTriggerEnter(Object& other) {
    if (other.HasTag(triggeringTag)) EnableUpgradeBtn();
}

void WorldToScreenCanvas::OnTriggerExit(Object& other) {
    if (other.HasTag(triggeringTag)) HideButtonIfBought();
}

void WorldToScreenCanvas::EnableUpgradeBtn() {
    if (!instantiatedButton) {
        instantiatedButton = buttonPrefab.InstantiateUnder(*UIManager::instance->PowerupsTimerCanvas);
        instantiatedButton->GetAll<Button>().at(0)->onClick.Subscribe(*this, &WorldToScreenCanvas::ShowRelatedCanvas);
    }
    instantiatedButton->SetActive(true);
    PlaceButton();
}

void WorldToScreenCanvas::PlaceButton() {
    if (!instantiatedButton || !instantiatedButton->IsActive()) return;
    const Vec2 point = Camera::Current().WorldToScreen(worldPointReference->Position());
    Rect& rect = *instantiatedButton->Get<Rect>();
    rect.SetScreenPoint(point);
    const float aside = buttonSidestep.Offset(rect.ScreenBounds(), Ui::Current().keepClear.OnScreen());
    if (aside != 0) rect.SetScreenPoint(point + Vec2(aside, 0));
}

void WorldToScreenCanvas::HideButtonIfBought() const {
    if (instantiatedButton && station->IsBought()) instantiatedButton->SetActive(false);
}

}  // namespace brumvale
