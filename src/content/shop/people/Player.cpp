#include "content/shop/people/Player.h"

#include "content/animations/Controllers.h"
#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Items.h"
#include "content/models/People.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Shop.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/navigation/StepAside.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/ui/Ui.h"
#include "game/core/AnimParams.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/floor/CameraPanningManager.h"
#include "game/floor/MoneyCollect.h"
#include "game/floor/OpeningView.h"
#include "game/floor/PlayerController.h"
#include "game/floor/PlayerTriggerDetection.h"
#include "game/meta/UIManager.h"

namespace brumvale {
namespace {

/// A fountain of bills, and the pool of those that fly to a purchase area.
void AddCash(const Shop& shop, Object& player) {
    Object& chest = player.AddChild("Cash", {0, 1.5f, 0});
    auto& bills = chest.Add<ParticleSystem>(ParticleEffect{.mesh = Shared(models::Bill),
                                                           .burst = 12,
                                                           .life = {0.55f, 0.8f},
                                                           .speed = {7, 10},
                                                           .size = {0.6f, 0.85f},
                                                           .spread = 28,
                                                           .gravity = 22,
                                                           .spin = 420,
                                                           .playOnEnable = false});
    auto& animator = chest.Add<Animator>(
        AnimatorController().OnTrigger(AnimParams::CollectCash, Clip::Once(0.3f).Raise(0.01f, "Burst")).Share());
    animator.On("Burst", [&bills] { bills.Play(); });
    shop.game.moneyCollectObject = chest.Add<MoneyCollect>();
    shop.game.moneyCollectObject->animator = animator;

    Object& pool = shop.world.AddChild("Bills in flight");
    for (int i = 0; i < 16; ++i) shop.game.dollarsPool.emplace_back(Show(pool, Shared(models::Bill), {}, i * 47.0f));
    SetActive(shop.game.dollarsPool, false);
}

ThirdPersonController& AddControls(const Shop& shop, Object& player, Animator& animator) {
    const Handle<Joystick> stick = ui::AddJoystick(shop.screens);
    shop.hud.cf2Canvas = stick->Owner();
    shop.game._joystickImg = stick->base;

    auto& movement = player.Add<ThirdPersonController>();
    movement.controller = player.Add<CharacterController>(kPlayerRadius, 2.3f);
    auto& stepAside = player.Add<StepAside>();
    stepAside.controller = movement.controller;
    stepAside.passingClearance = kPassingClearance;
    movement.animator = animator;
    movement.inputSource = [stick] { return stick->Value(); };
    movement.cameraYaw = CameraRig{}.yaw;
    movement.moveSpeed = shop.tuning.Float("player.speed", 1, 20);
    return movement;
}

void AddGestures(const Shop& shop, Object& player, Animator& animator) {
    auto& detection = player.Add<PlayerTriggerDetection>();
    detection.animator = animator;
    animator.On("StopSlap", [&detection] { detection.StopSlap(); });
    animator.On("StopWakeUp", [&detection] { detection.StopWakeUp(); });
    shop.game.playerTriggerDetection = detection;
}

/// Whatever floats over others stays off the player on the screen: his figure, a little above his head, and his load
/// up to the "MAX" over it, which ride on him.
void KeepOthersOff(PlayerController& carrier) {
    constexpr float kHeight = 3.4f;
    constexpr float kHalfWidth = 0.7f;
    constexpr float kSignHeight = 0.8f;
    Ui::Current().keepClear = {.figure = carrier.Owner(),
                               .hands = carrier.playerHand,
                               .top = carrier.maxObject,
                               .height = kHeight,
                               .halfWidth = kHalfWidth,
                               .headroom = kSignHeight};
}

/// The game opens on the gate and the first cash, with the street a strip below them, rather than on the player, who
/// stands out on the forecourt with the street all round him. It goes over the player's camera until a pan, which ends
/// on that one.
void AddOpeningView(const Shop& shop, ThirdPersonController& movement) {
    VirtualCamera& camera =
        AddCamera(shop.world, "Opening view", floorplan::kOpeningView,
                  {.distance = floorplan::kOpeningDistance, .priority = CameraPanningManager::kShownPriority});
    camera.Owner().Add<OpeningView>().movement = movement;
}

}  // namespace

PlayerController& AddCarrier(Object& character, Animator& animator, const Vec3& anchor) {
    auto& carrier = character.Add<PlayerController>();
    carrier._playerAnimator = animator;
    carrier.playerHand = carrier.pizzaPos = carrier.playerTrashPos = carrier.playerBoxPos = carrier.playerTissuePos =
        character.AddChild("Hands", anchor);
    carrier.tissueRoll_yOffset = models::kTissueRollHeight;
    return carrier;
}

Player BuildPlayer(const Shop& shop) {
    Object& player = shop.world.AddChild("Player", floorplan::kPlayerStart, Yaw(200));
    player.SetTag(Tags::Player);
    Audio::Current().listener = player;

    Object& model = player.AddChild("Model");
    Handles<Object> skins;
    for (int skin = 0; skin < models::kChefSkins; ++skin) {
        skins.emplace_back(models::AddFigure(model, models::Role::Chef, skin).root)->SetActive(skin == 0);
    }
    auto& animator = player.Add<Animator>(animations::Player());
    PlayerController& carrier = AddCarrier(player, animator, models::kCarryAnchor);
    carrier.isPlayer = true;
    // Only the player's hands say "MAX": over an employee it is one more thing on a head, and asks nothing of him.
    carrier.maxObject = ui::AddMaxMarker(*carrier.playerHand, {});
    KeepOthersOff(carrier);
    shop.game.playerController = carrier;
    AddGestures(shop, player, animator);
    AddCash(shop, player);

    VirtualCamera& camera = AddCamera(shop.world, "Player camera", floorplan::kPlayerStart);
    camera.follow = player;
    shop.game.Owner().Add<CameraPanningManager>().playerCamera = camera;
    ThirdPersonController& movement = AddControls(shop, player, animator);
    AddOpeningView(shop, movement);
    return {player, model, skins, animator, carrier, movement, camera};
}

}  // namespace brumvale
