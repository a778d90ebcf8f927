#include "game/expansion/stations/WorldToScreenCanvas.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "game/expansion/stations/UpgradeStation.h"
#include "game/floor/CameraPanningManager.h"
#include "game/meta/UIManager.h"
#include "game/meta/guidance/ArrowMovement.h"

namespace brumvale {
namespace {

/// In the screen's units: near an edge of the view the button keeps this far inside it, whole and in reach of a thumb.
constexpr float kEdgeMargin = 24;

}  // namespace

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

// The button rides over its station while the station is in view, and goes with it when it leaves: a button cut by an
// edge of the screen, or stuck to one, would not say which station it upgrades.
void WorldToScreenCanvas::PlaceButton() {
    if (!instantiatedButton || !instantiatedButton->IsActive()) return;
    Rect& button = *instantiatedButton->Get<Rect>();
    const Frame screen = Place(*instantiatedButton->Parent());
    const Region pixels = screen.ScreenBounds();
    const Vec2 point = Camera::Current().WorldToScreen(worldPointReference->Position());
    const bool inView = pixels.Contains(point);
    for (const auto& part : instantiatedButton->Children()) part->SetActive(inView);
    if (!inView) return button.SetScreenPoint(point);
    // It keeps off the player before it keeps off the edges: he stands in the middle of the view, far from them.
    const Vec2 half = (button.size / 2.0f + kEdgeMargin) * pixels.Size() / screen.box.Size();
    const Vec2 inside = glm::clamp(point, pixels.min + half, glm::max(pixels.max - half, pixels.min + half));
    button.SetScreenPoint(inside);
    const float aside = buttonSidestep.Offset(button.ScreenBounds(), Ui::Current().KeptClear());
    if (aside != 0) button.SetScreenPoint(inside + Vec2(aside, 0));
    // Half under a corner button or a balance, it would be hard to see and to tap: it waits beside them instead, as far
    // from them as from the edges, and never back on the player.
    const Vec2 margin = kEdgeMargin * pixels.Size() / screen.box.Size();
    const Region bounds{pixels.min + margin, pixels.max - margin};
    std::vector<Region> covers = Ui::Current().Covered();
    covers.push_back(Ui::Current().KeptClear());
    const auto clear = [&](const Region& moved) {
        return moved.Within(bounds) == moved &&
               std::ranges::none_of(covers, [&](const Region& cover) { return cover.Overlaps(moved); });
    };
    const Region box = button.ScreenBounds();
    if (clear(box)) return;
    if (const std::optional<Vec2> off = ShortestMoveOff(box, covers, margin, true, clear))
        button.SetScreenPoint(button.ScreenPoint() + *off);
}

void WorldToScreenCanvas::HideButtonIfBought() const {
    if (instantiatedButton && station->IsBought()) instantiatedButton->SetActive(false);
}

}  // namespace brumvale
