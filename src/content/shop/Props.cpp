/*
 * Builds small pieces that zones share: colliders, marked spots, guide arrows, money piles and
 * particle effects. The helpers build on one another: `AddWorkSpot` is `AddVolume` followed by
 * `MarkSpot`, and `AddTipPile` is `AddMoneyPile` with its layer settings replaced. A pile is not
 * given finished layers but prefabs, whose functions lay out a layer or dress a bill. Arrows,
 * confetti and a pile's total start inactive, so whoever holds them has to activate them.
 */
#include "content/shop/Props.h"

#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Items.h"
#include "content/shop/Shop.h"
#include "engine/camera/CameraRig.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/MakesRoom.h"
#include "game/floor/MoneyStockPile.h"
#include "game/floor/StockPileLayer.h"
#include "game/meta/guidance/ArrowMovement.h"

namespace brumvale {
namespace {

constexpr float kVolumeHeight = 3;
/// How far apart bills lie one on another.
constexpr float kBillLevel = 0.177f;
// Shapes the layer in `BuildTipLayer` and also scales the spacing and layer limit in `AddTipPile`,
// so the three stay in step when it changes.
constexpr int kTipLevels = 2;

Model Flake() {
    return Model().Box(palette::kWhite, {1, 0.12f, 0.6f});
}

Model Puff() {
    return Model().Sphere(palette::kWhite, 0.5f, {}, 6);
}

/// Bills lie two side by side, in rows, `levels` high. Each stack is filled before the next is begun, so that a few
/// bills already stand up as money.
void LayBills(Object& layer, Model (*block)(), int levels) {
    // The block is one ready-made mesh for the layer, handed over switched off beside the separate
    // spots.
    auto& bills = layer.Add<StockPileLayer>();
    bills.block = Show(layer, Shared(block), {}, 0, materials::kMatt);
    bills.block->SetActive(false);
    // Two stacks to a row, each `levels` high. `kSpots` has to divide evenly by `2 * levels`: the
    // division drops a remainder, and the bills left over would start one more row, off the
    // centre.
    const int rows = StockPileLayer::kSpots / (2 * levels);
    for (int i = 0; i < StockPileLayer::kSpots; ++i) {
        // With two levels, bills 0 and 1 make stack 0 and bills 2 and 3 stack 1, both in row 0;
        // bill 4 begins row 1.
        const int stack = i / levels;
        const int row = stack / 2;
        // The two stacks of a row lie 0.425 to either side of the middle. Rows are centred on the
        // layer's origin and run from +z towards -z. The order of the spots is the filling order,
        // so it matters as much as their places.
        bills.DollarSpots.emplace_back(
            layer.AddChild("Spot", {(stack % 2 - 0.5f) * 0.85f, kBillLevel * static_cast<float>(i % levels),
                                    (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * 0.425f}));
    }
}

void BuildBillLayer(Object& layer) {
    LayBills(layer, models::BuriedBills, 1);
}

/// A table's tips build up rather than spread flat, so that they read as money and not as a floor tile.
void BuildTipLayer(Object& layer) {
    LayBills(layer, models::BuriedTips, kTipLevels);
}

}  // namespace

void AddSolid(Object& object, const Vec3& size, const Vec3& at) {
    // `at` is on the floor but the collider is placed by its middle, hence the lift by half the
    // height: a box 2 high at y 0 is centred at y 1.
    object.Add<BoxCollider>(ColliderKind::Solid, size, at + kUp * (size.y / 2));
}

Object& AddVolume(Object& parent, std::string name, const Vec3& at, Vec2 size, const Vec3& middle) {
    Object& volume = parent.AddChild(std::move(name), at);
    // `size` is (x, z), so its y becomes the box's depth. The middle is lifted by 1.5, which makes
    // the volume reach from the floor to 3 above it.
    volume.Add<BoxCollider>(ColliderKind::Trigger, Vec3(size.x, kVolumeHeight, size.y),
                            middle + kUp * (kVolumeHeight / 2));
    return volume;
}

void MarkSpot(Object& spot, Vec2 size, std::string_view emoji) {
    using namespace ui;
    // `size` is in world units and a canvas counts in its own, so it is converted here; the drawn
    // mark then covers just the ground that `size` names.
    const Box box = Sized(size.x * Canvas::kUnitsPerWorldUnit, size.y * Canvas::kUnitsPerWorldUnit);
    Object& mark = AddFloorCanvas(spot, {0, 0.05f, 0}).Owner();
    AddPlate(mark, box, palette::kNavy.WithAlpha(0.2f), 26);
    AddImage(mark, box, Sprite::RoundedBox(26).Outlined(8));
    // The picture gets its own canvas because it is turned differently from the plate, and lies
    // 0.01 higher so that the two do not share a plane. Taking off the spot's own yaw leaves the
    // camera's: with the camera at 45 and a spot turned by 90, the canvas is turned by -45 and
    // ends at 45. This is worked out once, so a spot has to be turned before it is marked.
    Object& picture = AddFloorCanvas(spot, {0, 0.06f, 0}, CameraRig{}.yaw - YawOf(spot.Rotation())).Owner();
    AddIcon(picture, Sized(70, 70), emoji).color.a = 0.85f;
}

Object& AddWorkSpot(Object& parent, std::string name, const Vec3& at, Vec2 size, std::string_view emoji) {
    // The same `size` goes to the volume and to the mark, so the player triggers the spot where he
    // sees it.
    Object& spot = AddVolume(parent, std::move(name), at, size);
    MarkSpot(spot, size, emoji);
    return spot;
}

ArrowMovement& AddGuideArrow(Object& parent, const Vec3& at) {
    Object& arrow = Show(parent, Shared(models::GuideArrow), at, CameraRig{}.yaw);
    arrow.SetActive(false);
    auto& movement = arrow.Add<ArrowMovement>();
    movement.moveSpeed = 5;
    movement.moveRange = 0.3f;
    // It leads the player to a place, and would only stand on his head once he is there.
    constexpr Vec2 kArrowExtent{0.9f, 1.9f};
    arrow.Add<MakesRoom>(kArrowExtent);
    return movement;
}

MoneyStockPile& AddMoneyPile(const Shop& shop, Object& parent, std::string_view name, const Vec3& at,
                             const Vec3& from) {
    const TuningFile tuning = shop.tuning.Table("piles").Table(name);
    auto& pile = AddVolume(parent, "Money pile", at, {2, 2}).Add<MoneyStockPile>();
    pile.prefIndex = tuning.Int("index");
    pile.perDonutPrice = tuning.Int("price", 1, 1'000'000);
    pile.StockPileLayerPrefab = {"Layer", BuildBillLayer};
    pile.Dollar = {"Bill", [](Object& bill) { Dress(bill, Shared(models::Bill), materials::kMatt); }};
    // A child of `parent` and not of the pile, so that `from` is measured in the same frame as
    // `at`.
    pile.MoneyInstanterPos = parent.AddChild("Bills' source", from);

    constexpr float kTagHeight = 2.6f;
    // The number starts right after the bill, so that the two read as one amount whatever its length.
    Object& tag = ui::AddBillboard(pile.Owner(), kUp * kTagHeight, "Total").Owner();
    ui::AddIcon(tag, ui::At(-80, 0, 72, 72), "💵");
    pile.totalText = ui::AddOutlinedLabel(tag, ui::At(92, 0, 260, 84), "", 60);
    pile.totalText->style.align = TextAlign::Left;
    pile.totalTag = tag;
    // The label is still empty, so the tag stays hidden; the pile holds both, the text to fill in
    // and the tag to show.
    tag.SetActive(false);
    return pile;
}

MoneyStockPile& AddTipPile(const Shop& shop, Object& parent, std::string_view name, const Vec3& at, const Vec3& from) {
    MoneyStockPile& pile = AddMoneyPile(shop, parent, name, at, from);
    // Replaces the flat layer that `AddMoneyPile` has just set. The two settings below belong to
    // this layer's height and have to change with it.
    pile.StockPileLayerPrefab = {"Layer", BuildTipLayer};
    // A tip layer is two bills high, so the next one starts 2 * 0.177 = 0.354 further up; less
    // would sink it into the bills below.
    pile.pileDistance = kBillLevel * kTipLevels;
    // Each layer now holds two levels, so half as many reach the same height: a limit of 10
    // becomes 5.
    pile.mostLayersShown /= kTipLevels;
    return pile;
}

Object& AddConfetti(Object& parent, const Vec3& at) {
    using namespace palette;
    Object& confetti = parent.AddChild("Confetti", at + kUp);
    // Switched off before the particle system is added, so that the burst waits for an activation
    // instead of going off while the shop is built.
    confetti.SetActive(false);
    confetti.Add<ParticleSystem>(ParticleEffect{.mesh = Shared(Flake),
                                                .colors = {kPink, kYellow, kTeal, kSky, kPurple, kWhite},
                                                .burst = 70,
                                                .life = {1.1f, 1.8f},
                                                .speed = {9, 16},
                                                .size = {0.25f, 0.42f},
                                                .spread = 42,
                                                .area = {1.5f, 0, 1.5f},
                                                .gravity = 13,
                                                .drag = 2.2f,
                                                .spin = 540});
    return confetti;
}

Prefab ArrivalPuff() {
    return {"Puff", [](Object& puff) {
                puff.Add<ParticleSystem>(ParticleEffect{.mesh = Shared(Puff),
                                                        .burst = 4,
                                                        .life = {0.3f, 0.45f},
                                                        .speed = {1, 1.8f},
                                                        .spread = 85,
                                                        .area = {0.5f, 0, 0.5f},
                                                        .drag = 3});
                // The puff removes itself, so whoever spawns it need not keep track of it. The
                // wait of 0.6 has to stay above the longest particle life, 0.45, or the dust would
                // vanish in mid-air.
                Tween::Sequence(puff).AppendInterval(0.6f).OnComplete([&puff] { puff.Destroy(); });
            }};
}

}  // namespace brumvale
