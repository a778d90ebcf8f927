#include "content/shop/Guidance.h"

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Counters.h"
#include "content/models/Items.h"
#include "content/models/Machines.h"
#include "content/screens/Hud.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Registry.h"
#include "content/shop/Shop.h"
#include "content/shop/people/Player.h"
#include "content/shop/zones/Kitchen.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/ui/CoversBillboards.h"
#include "engine/ui/ShrinkToFit.h"
#include "game/core/ActivityEvents.h"
#include "game/core/GameManager.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/floor/CameraPanningManager.h"
#include "game/floor/MoneyStockPile.h"
#include "game/floor/kitchen/DonutMakerBehaviour.h"
#include "game/meta/UIManager.h"
#include "game/meta/guidance/ArrowFollow.h"
#include "game/meta/guidance/ArrowMovement.h"
#include "game/meta/guidance/ArrowPointer.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {
namespace {

using namespace floorplan;

void AddTutorialArrows(const Shop& shop) {
    Tutorial& tutorial = shop.tutorial;
    const auto pointAt = [&](Tutorial::Arrow arrow, const Vec3& place, float height) {
        tutorial.arrows[arrow] = AddGuideArrow(tutorial.Owner(), place + kUp * height).Owner();
    };
    pointAt(Tutorial::Cash, kFirstCash, 2.9f);
    // Over the things to use, not over the spots in front of them, where the player will stand. The pan's stands above
    // the sign that the pan is empty.
    pointAt(Tutorial::Machine, kDonutMachines[0] + models::kMachineOutput, 1.4f);
    pointAt(Tutorial::Pan, kDonutCounter + models::kCounterPan, 2.6f);
    pointAt(Tutorial::Till, kDonutCounter + models::kCounterTill, 0.8f);
    pointAt(Tutorial::DirtyTable, kTableA, 2);
    pointAt(Tutorial::Bin, kDonutBin, 2.2f);

    // These two lie on their pads and go with them.
    tutorial.arrows[Tutorial::Door] = shop[AreaId::MainGate].arrow.Owner();
    tutorial.arrows[Tutorial::SecondTable] = shop[AreaId::TableB].arrow.Owner();
    tutorial.arrows[Tutorial::SecondTable]->SetActive(false);
    tutorial.tableTask = shop[AreaId::TableB].task;
}

void AddIntroCameras(Tutorial& tutorial) {
    for (Handle<VirtualCamera>* camera :
         {&tutorial.CallCamera, &tutorial.VIPCamera, &tutorial.VeloggerGuyCamera, &tutorial.DeliveryGuyCamera}) {
        *camera = AddCamera(tutorial.Owner(), "Intro camera", {}, {.pitch = 40, .distance = 26});
        (*camera)->Owner().SetActive(false);
    }
}

/// A picture of the floating stick, whose knob a finger leads round, until the player has taken his first step. It
/// comes and goes with the controls.
void AddMovementHint(const Shop& shop, const Player& player) {
    using namespace ui;
    constexpr float kBase = 270;
    constexpr float kKnob = 120;
    constexpr float kReach = 70;
    Object& hint = AddElement(*shop.hud.cf2Canvas, Stretch(), "Movement hint");
    // Laid out for a portrait screen, and drawn towards the foot of a wide one, which is fewer units high, so that it
    // stays as far below the player in the middle.
    hint.Get<Rect>()->pivot = {0.5f, 0};
    hint.Add<ShrinkToFit>(Canvas::kReferenceSize);
    hint.SetActive(false);
    shop.tutorial.movementObject = hint;
    // Its words go under the stick, clear of the finger, and not over the player, who stands above it.
    AddOutlinedLabel(hint, Bottom(0, 180, 900, 90), "Drag to move", 64);
    Object& base =
        AddImage(hint, Bottom(0, 430, kBase, kBase), Sprite::Circle(), palette::kInk.WithAlpha(0.2f)).Owner();
    AddImage(base, Stretch(), Sprite::Ring(7), palette::kWhite.WithAlpha(0.9f));
    Object& finger = AddElement(hint, Bottom(0, 430, 0, 0), "Finger");
    AddCard(finger, Sized(kKnob, kKnob), palette::kWhite, Sprite::kFullyRound);
    AddIcon(finger, At(18, -62, 150, 150), "👆");

    Clip::Keys eight;
    for (int step = 0; step < 16; ++step) {
        const float angle = static_cast<float>(step) * kPi / 4;
        eight.push_back({static_cast<float>(step) * 0.15f,
                         Vec3((step < 8 ? 1 : -1) * (1 - std::cos(angle)) / 2, std::sin(angle), 0) * kReach});
    }
    Clip drawing = Clip::Looping(2.4f).Move("Finger", eight);
    for (const Clip::Key& key : eight) drawing.Raise(key.time, "Beat");
    hint.Add<Animator>(drawing).On("Beat", [&tutorial = shop.tutorial, &movement = player.movement] {
        if (movement.moveInput != Vec2(0)) tutorial.HideMovementObject();
    });
}

void AddPointer(const Shop& shop, const Player& player, const Hud& hud) {
    Object& follower = shop.world.AddChild("Pointer", kPlayerStart);
    auto& follow = follower.Add<ArrowFollow>();
    follow.target = player.object;
    follow.offset = {0, 1.35f, 0};  // Clear of counters and tables.
    follow.followSpeed = 40;

    auto& pointer = follower.Add<ArrowPointer>();
    pointer.rotationSpeed = 12;
    pointer.arrow = follower.AddChild("Arrow");
    Object& look = Show(*pointer.arrow, Shared(models::FloorArrow), {0, 0, 1.9f});
    look.SetLocalScale(1.3f);
    // It is no use, and in the way, while the player cannot walk.
    auto& controls = shop.hud.cf2Canvas->Add<ActivityEvents>();
    controls.onShown.Subscribe([&look] { look.SetActive(true); });
    controls.onHidden.Subscribe([&look] { look.SetActive(false); });
    pointer.navigateObject = shop.world.AddChild("Navigation target");
    pointer.navigateCam = AddCamera(shop.world, "Navigation camera", {}, {.blendTime = 0.6f});

    ui::StyledButton& button = ui::Named(
        "Navigate", ui::AddRoundButton(hud.root, ui::BottomLeft(130, 150, 150, 150), "🧭", palette::kWhite));
    button.Owner().Add<CoversBillboards>();
    button.onClick.Subscribe(pointer, &ArrowPointer::NavigateToCurrentTarget);
    // The first look into the shop is the pointer's, in place of the table's own pan.
    shop[AreaId::MainGate].task.myEvent.Subscribe(pointer, &ArrowPointer::NavigateToCurrentTargetInStart);
    shop[AreaId::TableA].behaviour.TargetCamera = nullptr;
    pointer.navigateButton = shop.game.Owner().Get<CameraPanningManager>()->navigateButton = button.Owner();
}

}  // namespace

void BuildGuidance(const Shop& shop, const Player& player, const Kitchen& kitchen, const Hud& hud) {
    shop.game.moneyStockPile =
        AddMoneyPile(shop, shop.world, registry::piles::kFirstCash, kFirstCash, kFirstCash + kUp * 5.0f);
    shop.tutorial.donutMakerBehaviour = kitchen.donutMachines.front().maker;
    AddTutorialArrows(shop);
    AddIntroCameras(shop.tutorial);
    AddMovementHint(shop, player);
    AddPointer(shop, player, hud);
}

}  // namespace brumvale
