/*
 * Gives a rider a HUD card of his own, on a screen that hangs from his object, with a progress
 * bar, a count and a pointer towards him. The card starts hidden, and the rider's two order events
 * show and hide it through `DeliveryGuyPanel`.
 */
#include "content/screens/RiderPanel.h"

#include "content/kit/UiKit.h"
#include "game/core/GameManager.h"
#include "game/customers/delivery/DeliveryGuyPanel.h"
#include "game/meta/SkinTrigger.h"
#include "game/meta/guidance/GyroPointer.h"

namespace brumvale {
namespace {

using namespace ui;

void AddPointer(Object& screen, Object& card, Object& target) {
    const Box dial = Right(-62, 0, 88, 88);
    auto& pointer = screen.Add<GyroPointer>();
    pointer.target = target;
    // An element without size or picture, which serves as a bare position for the pointer.
    pointer.targetRect = AddElement(screen, Sized(0, 0), "Rider on screen").Get<Rect>();
    AddIcon(card, Right(-62, 0, 70, 70), "🍩");
    // The dial, 88 units across, is added after the 70-unit donut at the same place, so it covers
    // the donut while it is active.
    pointer.uiArrow = AddImage(card, dial, Sprite::Circle(), palette::kOrange).Owner();
    // Both parts of the arrow are children of the needle, so turning the needle turns them
    // together. The shaft spans -29 to 5, and the head, lying on its side, -3 to 31, so they
    // overlap without a gap.
    pointer.gyro = AddElement(*pointer.uiArrow, Stretch(), "Needle").Get<Rect>();
    AddPlate(pointer.gyro->Owner(), At(-12, 0, 34, 18), palette::kWhite, 4);
    AddImage(pointer.gyro->Owner(), At(14, 0, 48, 34), Sprite::Triangle(), palette::kWhite)
        .Owner()
        .SetLocalRotation(Euler(0, 0, -90));
}

}  // namespace

// `GameManager::instance` and its `skinTrigger` must be set before this is called, for both are
// used at once.
void AddRiderPanel(DeliveryGuyController& rider) {
    const Screen screen = AddScreen(rider.Owner(), "Rider's order", order::kHud);
    Object& card = AddCard(screen.root, Top(0, -380, 500, 116), palette::kWhite, 58);
    AddIcon(card, Left(68, 4, 84, 84), "🛵");

    auto& panel = screen.root.Add<DeliveryGuyPanel>();
    panel.deliveryGuyController = rider;
    panel.panel = {screen.canvas, screen.raycaster};
    panel.filledImage = AddProgressBar(card, Inset(124, 26, 120, 26), palette::kLime);
    panel.donutsCountText = AddLabel(card, Inset(124, 20, 120, 20), "", 48);
    AddPointer(screen.root, card, rider.Owner());

    panel.Hide();
    // The dressing room's close-up has the screen to itself.
    GameManager::instance->skinTrigger->HideWhileOpen(screen.root);
    rider.onOrderShown.Subscribe(panel, &DeliveryGuyPanel::Show);
    rider.onOrderHidden.Subscribe(panel, &DeliveryGuyPanel::Hide);
}

}  // namespace brumvale
