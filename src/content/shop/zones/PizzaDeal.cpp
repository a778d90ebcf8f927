#include "content/shop/zones/PizzaDeal.h"

#include "content/animations/Controllers.h"
#include "content/kit/Palette.h"
#include "content/kit/Show.h"
#include "content/models/People.h"
#include "content/models/Street.h"
#include "content/models/Trim.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "content/shop/people/Player.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/tween/Tween.h"
#include "game/core/AnimParams.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/expansion/UnlockPizzaSectionDeal.h"
#include "game/floor/PlayerController.h"

namespace brumvale {
namespace {

using animations::Gesture;

// The stage is the aisle, with the player on its origin.
constexpr float kFacingWest = 270;
const Vec3 kBusinessmanWaits{-4.2f, 0, 0};
// A distance, not a place: -4.2 + 2.55 leaves him 1.65 west of the player.
const Vec3 kBusinessmanWalks{2.55f, 0, 0};
const Vec3 kSign{0, 0, 4.4f};
/// The scale of the sticker until the deal is struck.
constexpr float kUnseen = 0.001f;

Model SoldSticker() {
    return Model().Add(models::NamePlate(palette::kGreen, palette::kWhite, "SOLD", 1.05f)).Turn(14, 0, 12);
}

Clip Script() {
    // Scale keys multiply the joint's resting scale. The sticker rests at 0.001, so a factor of
    // 1000 brings it to full size; from a resting scale of zero no factor could.
    const Vec3 met = kBusinessmanWalks, stamped{1 / kUnseen};
    // He walks until 1.3 and then talks. The sticker lands from 4.3 to 4.65 at one and a half
    // times its size before it settles, and the cheer at 4.5 falls within that. The two then turn
    // from yaws of 90 and 270 to 175 and 205, so both look roughly south. The last event must stay
    // inside the clip's 6.6 seconds.
    return Clip::Once(6.6f)
        .Raise(0.01f, "Walk")
        .Move("Businessman", {{0, {}}, {1.3f, met}}, Clip::Curve::Linear)
        .Raise(1.3f, "Talk")
        .Raise(2.8f, "Shake")
        .Scale("Sold", {{0, Vec3(1)}, {4.3f, Vec3(1)}, {4.45f, stamped * 1.5f}, {4.65f, stamped}}, Clip::Curve::Linear)
        .Raise(4.5f, "Cheer")
        .Rotate("Businessman", {{0, {}}, {4.5f, {}}, {4.8f, {0, 85, 0}}}, Clip::Curve::Linear)
        .Rotate("Stand-in", {{0, {}}, {4.5f, {}}, {4.8f, {0, -65, 0}}}, Clip::Curve::Linear)
        .Raise(6.5f, "AnimationEnd");
}

Animator& AddActor(Object& stage, std::string name, const Vec3& at, float yaw, Gesture atFirst) {
    // Two objects for each actor: the script moves the outer one, found by its name, and the
    // gestures play on the inner one, so neither overwrites the other. A new name must also be
    // changed in Script.
    return stage.AddChild(std::move(name), at, Yaw(yaw)).AddChild("Actor").Add<Animator>(animations::Actor(atFirst));
}

void Cue(Animator& script, std::string event, Animator& actor, Gesture gesture) {
    // The gesture is copied, but the actor is held by reference and must live as long as the
    // script.
    script.On(std::move(event), [&actor, gesture] { actor.SetInteger(AnimParams::State, static_cast<int>(gesture)); });
}

/// Has every skin, and puts on the player's when `curtain` is raised.
Animator& AddStandIn(Object& stage, const Player& player, Event<>& curtain) {
    Animator& actor = AddActor(stage, "Stand-in", {}, kFacingWest, Gesture::Idle);
    for (int i = 0; i < std::ssize(player.skins); ++i) {
        Object& costume = models::AddFigure(actor.Owner(), models::Role::Chef, i).root;
        // Looks at the skins when the curtain goes up, not now, so a skin chosen later in the game
        // is the one shown. Costume i must match the player's skin i.
        curtain.Subscribe([&costume, skin = player.skins[i]] { costume.SetActive(skin->IsActiveSelf()); });
    }
    return actor;
}

}  // namespace

void BuildPizzaDeal(const Shop& shop, const Player& player) {
    const Area& area = shop[AreaId::PizzaWing];
    Object& stage = shop.world.AddChild("Pizza deal", {-6, 0, floorplan::kAisle.Centre().z});
    Animator& chef = AddStandIn(stage, player, area.task.myEvent);
    Animator& seller = AddActor(stage, "Businessman", kBusinessmanWaits, kFacingWest - 180, Gesture::Wave);
    models::AddFigure(seller.Owner(), models::Role::Businessman);
    Object& sign = Show(stage, Shared(models::SignBoard), kSign);
    ShowJoint(sign, "Sold", Shared(SoldSticker), {0, 1.65f, -0.3f}).SetLocalScale(kUnseen);
    // Scales the businessman's inner object, which leaves the outer one to the script.
    area.task.myEvent.Subscribe([&sign, &businessman = seller.Owner()] {
        for (Object* newcomer : {&sign, &businessman}) {
            newcomer->SetLocalScale(0.1f);
            Tween::Scale(*newcomer, 1.0f, 0.5f).Eased(Ease::OutBack);
        }
    });

    auto& script = stage.Add<Animator>(Script());
    // Otherwise the scene would play as soon as the shop is built.
    script.SetEnabled(false);
    Cue(script, "Walk", seller, Gesture::Walk);
    Cue(script, "Talk", seller, Gesture::Talk);
    for (Animator* actor : {&chef, &seller}) {
        Cue(script, "Shake", *actor, Gesture::ShakeHands);
        Cue(script, "Cheer", *actor, Gesture::Cheer);
    }
    // The confetti belongs to the world, so its place is the stage's plus the sign's. It is one of
    // three handlers of this event.
    script.On("Cheer", [&confetti = AddConfetti(shop.world, stage.Position() + kSign)] { confetti.SetActive(true); });

    auto& deal = stage.Add<UnlockPizzaSectionDeal>();
    script.On("AnimationEnd", [&deal] { deal.AnimationEnd(); });
    deal.animator = script;
    deal.playerController = player.carrier;
    deal.playerMovement = player.movement;
    deal.playerTransform = stage;
    deal.targetRot = Yaw(kFacingWest);
    deal.playerObjects = {chef.Owner()};
    deal.bussinesman = seller.Owner();
    deal.signBoard = sign;
    deal.objectsToOff = {area.pad};
    deal.Camera =
        AddCamera(stage, "Camera", {-0.7f, 0.9f, 0}, {.yaw = 12, .pitch = 30, .distance = 19, .priority = 30}).Owner();
    deal.Camera->SetActive(false);
    area.behaviour.unlockPizzaSectionDeal = deal;
}

}  // namespace brumvale
