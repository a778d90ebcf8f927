#include "content/shop/zones/SkinRoom.h"

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Decor.h"
#include "content/models/Office.h"
#include "content/screens/Hud.h"
#include "content/screens/SkinPanel.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "content/shop/people/Player.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/floor/PlayerController.h"
#include "game/meta/SkinTrigger.h"
#include "game/meta/UIManager.h"

namespace brumvale {
namespace {

using namespace palette;

/// From the middle of the room: clear of the pad on which it is bought, and of the way out.
const Vec3 kStand{1.3f, 0, -1.55f};
const Vec3 kCurtain = kStand + Vec3{0, 0, 1.45f};
/// From the south-east, where no street lamp is in the way.
constexpr float kViewYaw = -14;

Model Curtain() {
    Model m;
    m.Cylinder(kBerry, 0.17f, 2.9f, {-1.2f, 0, 0}, 8).Fade(kPink).Repeat(9, {0.3f, 0, 0});
    m.Rounded(kGold, {2.9f, 0.26f, 0.46f}, 0.1f, {0, 2.85f, 0});
    m.Sphere(kWhite, 0.08f, {-1.2f, 2.98f, -0.24f}, 6).Repeat(7, {0.4f, 0, 0});
    return m.Extrude(kYellow, StarOutline(0.36f), 0.14f, {0, 3.36f, 0});
}

void AddFurniture(Object& room) {
    Model m;
    const auto place = [&](const Model& model, const Vec3& size, const Vec3& at, float yaw) {
        m.Add(model, at, yaw);
        AddSolid(room, size, at);
    };
    m.Add(models::SkinStand(), kStand);
    constexpr Vec3 kCurtainSize{2.8f, 3, 0.4f};
    place(Curtain(), kCurtainSize, kCurtain, 0);
    // The curtain is taller than the player: right behind it, as the room's camera looks at it, he would be lost from
    // sight. Further back his head shows over it, and the way in from the door goes round it.
    constexpr float kHiddenDepth = 1.45f;
    const Vec3 hidden{kCurtainSize.x, kCurtainSize.y, kHiddenDepth};
    room.Add<BoxCollider>(ColliderKind::PlayerBarrier, hidden,
                          kCurtain + Vec3{0, hidden.y / 2, (kCurtainSize.z + kHiddenDepth) / 2});
    place(models::ClothesRack(), {0.7f, 1.9f, 2.3f}, {-2.3f, 0, -1.6f}, 90);
    place(models::StandingMirror(), {0.6f, 2.3f, 1.4f}, {2.4f, 0, 2}, 90);
    place(models::PottedPlant(1), Vec3(0.8f), {-2.25f, 0, 2.7f}, 0);
    Show(room, Bake(m));
}

/// The mark on the floor goes with the first visit; this button stays. It floats before the stand, low, not over it:
/// there it would hide behind the player's head whenever he stands on the stand.
const Vec3 kBesideStand{-1.1f, 1, -1};

/// The mark on the floor goes with the first visit; this button stays.
Object& AddOpenButton(Object& room, SkinTrigger& trigger) {
    Object& sign = ui::AddBillboard(room, kStand + kBesideStand, "Dressing room's sign").Owner();
    sign.Add<Raycaster>();
    ui::StyledButton& button = ui::Named("Dress up", ui::AddRoundButton(sign, ui::Sized(110, 110), "👕", kWhite));
    button.onClick.Subscribe(trigger, &SkinTrigger::MovePlayerToPos);
    return sign;
}

}  // namespace

void BuildSkinRoom(const Shop& shop, const Player& player, const Hud& hud) {
    Object& room = shop[AreaId::SkinRoom].surface;
    AddFurniture(room);

    Object& stand = AddVolume(room, "Stand", kStand, {1, 1});
    auto& trigger = stand.Add<SkinTrigger>();
    shop.game.skinTrigger = trigger;
    trigger.playerTransform = stand;
    trigger.targetRot = Yaw(180 + kViewYaw);
    trigger.playerController = player.carrier;
    trigger.playerSkins = player.skins;
    trigger.animator = player.animator;
    trigger.audioSource = shop.AddAudioSource(stand);

    trigger.walkRegion = ui::AddFloorCanvas(stand, {0, 0.09f, 0}).Owner();
    ui::AddImage(*trigger.walkRegion, ui::Sized(210, 210), Sprite::Ring(10));
    trigger.UiObject = {hud.left, hud.right, shop.hud.cf2Canvas, AddOpenButton(room, trigger)};

    // Above the pans, so that none of them takes the view away.
    const CameraRig closeUp{.yaw = kViewYaw, .pitch = 30, .distance = 12, .aimHeight = 0.9f, .priority = 30};
    trigger.cameras = {AddCamera(room, "Close-up", kStand, closeUp).Owner()};
    SetActive(trigger.cameras, false);
    BuildSkinPanel(shop, trigger);
}

}  // namespace brumvale
