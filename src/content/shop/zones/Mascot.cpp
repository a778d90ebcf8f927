#include "content/shop/zones/Mascot.h"

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Items.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Shop.h"
#include "engine/physics/Collider.h"
#include "game/meta/effects/LookAtCamera.h"
#include "game/meta/effects/MachineProximityUI.h"
#include "game/meta/effects/MoveAndRotate.h"
#include "game/meta/effects/RaycastCanvasOpener.h"
#include "game/meta/effects/VideoEndEventHandler.h"

namespace brumvale {
namespace {

using namespace palette;
using namespace ui;

constexpr int kTapLayer = 1;

Model Plinth() {
    Model plinth;
    plinth.Puck(kTeal, 0.7f, 0.3f).Puck(kWhite, 0.55f, 0.5f);
    return plinth;
}

/// Stands on its edge, centred on its origin, and looks along +z.
Model Figure() {
    Model figure;
    figure.Add(models::FineDonut(0), {0, 0, -0.27f}).Scale(2).Turn(90);
    figure.Sphere(kWhite, 0.19f, {0.25f, 0.42f, 0.26f}).Mirror();
    figure.Sphere(kInk, 0.1f, {0.24f, 0.46f, 0.39f}).Mirror();
    figure.Capsule(kDough, 0.08f, {0.7f, 0, 0}, {1.05f, 0.35f, 0.1f}).Mirror();
    figure.Sphere(kWhite, 0.15f, {1.08f, 0.4f, 0.1f}).Mirror();
    return figure;
}

Model Star() {
    Model star;
    star.Extrude(kYellow, StarOutline(0.3f), 0.12f);
    return star;
}

/// The "Tap me!" over its head rather than on the floor before it, which lies at the screen's lower edge when the
/// mascot does.
constexpr float kTagHeight = 3.3f;
const Vec2 kTagSize{260, 80};

/// A strip of pictures in a bubble, one after the other. It is gone when they have all been shown.
Object& AddCommercial(Object& mascot) {
    constexpr std::string_view kFrames[] = {"🥣", "🔥", "🍩", "😋"};
    constexpr float kFrameSeconds = 0.8f;
    // Over the "Tap me!" that stays while it plays, with its tail on the label's top.
    constexpr float kAir = 0.05f;
    const float overTheLabel = kTagHeight + kTagSize.y / 2 / Canvas::kUnitsPerWorldUnit + kAir;
    Object& screen = AddBillboard(mascot, {0, overTheLabel, 0}, "Commercial").Owner();
    Object& bubble = AddBubble(screen, {220, 190});
    Clip film = Clip::Once(kFrameSeconds * std::size(kFrames));
    float at = 0;
    for (const std::string_view emoji : kFrames) {
        const std::string joint(emoji);
        AddIcon(bubble, Stretch(24), emoji).Owner().SetName(joint);
        film.Scale(joint,
                   {{at, {}}, {at + 0.15f, Vec3(1)}, {at + kFrameSeconds - 0.1f, Vec3(1)}, {at + kFrameSeconds, {}}},
                   Clip::Curve::Linear);
        at += kFrameSeconds;
    }
    screen.Add<VideoPlayer>(std::move(film));
    screen.Add<VideoEndEventHandler>().onVideoEnd.Subscribe([&screen] { screen.SetActive(false); });
    screen.SetActive(false);
    return screen;
}

}  // namespace

void BuildMascot(const Shop& shop) {
    Object& mascot = Show(shop.world, Shared(Plinth), floorplan::kMascot);
    shop[AreaId::TableC].Builds(mascot);
    mascot.Add<CapsuleCollider>(ColliderKind::Solid, 0.8f, 2.4f).layer = kTapLayer;
    mascot.Add<LookAtCamera>().objectsToLookAt = {Show(mascot, Shared(Figure), {0, 1.3f, 0}, 0, materials::kGlaze)};

    auto& twinkle = Show(mascot, Shared(Star), {0, 2.5f, 0}).Add<MoveAndRotate>();
    twinkle.moveDistance = 0.25f;
    twinkle.rotationAngle = {0, 360, 0};

    auto& tag = mascot.Add<MachineProximityUI>();
    tag.canvasSpawnPoint = mascot.AddChild("Tag");
    tag.canvasPrefab = {"Tap me", [](Object& label) {
                            AddOutlinedLabel(AddBillboard(label, kUp * kTagHeight, "Tap me").Owner(),
                                             Sized(kTagSize.x, kTagSize.y), "Tap me!", 52);
                        }};

    auto& opener = mascot.Add<RaycastCanvasOpener>();
    opener.ignoreUILayerMask = MaskOf(kTapLayer);
    opener.targetCanvas = AddCommercial(mascot);
}

}  // namespace brumvale
