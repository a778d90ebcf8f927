/*
 * Furnishes the washroom and wires its parts to one `ToiletsManager`, which sits on the room's
 * surface. The manager is created first, because both toilets and the roll dispenser take a
 * reference to it. Each toilet is built from a stall object, with its `Toilet` component on the
 * cleaning spot in front of the bowl, while effects, seat and lid hang on the stall. The second
 * toilet goes on the surface of its own area but reports to the same manager. Plants, sinks, mats
 * and the mop are decoration with colliders where needed, baked into a single model.
 */
#include "content/shop/zones/Toilets.h"

#include "content/animations/Works.h"
#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Decor.h"
#include "content/models/Fixtures.h"
#include "content/models/Items.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Registry.h"
#include "content/shop/Shop.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "game/customers/toilets/ToiletRolls.h"
#include "game/customers/toilets/ToiletsManager.h"
#include "game/floor/MoneyStockPile.h"

namespace brumvale {
namespace {

using namespace palette;

// From the middle of the room. The line keeps to the west, so that nobody in it stands on the price of the second
// toilet before it is bought.
const Vec3 kHeadOfLine{-3.3f, 0, -0.7f};
// In the room's own coordinates, like the pile below. The pick-up spot and the dispenser's
// collider are both derived from it.
const Vec3 kDispenser{5.6f, 0, 0.8f};
const Vec3 kPile{1.4f, 0, 0};

Model Whiff() {
    return Model().Sphere(kWhite, 0.5f, {}, 6);
}

Model Sparkle() {
    return Model().Extrude(kWhite, StarOutline(0.5f), 0.15f);
}

/// A stall's share of the furniture: the bowl, a mat and the wall on its east side.
Model Stall() {
    // The wall's offset of 1.5 has to match the second collider in `AddToilet`, or players would
    // bump into empty air or walk through the wall.
    Model m = models::Toilet();
    return m.Add(models::StallWall(), {1.5f, 0, 0}).Slab(kBlush, {1.3f, 0.03f, 1.3f}, 0.4f, {0, 0, -0.1f});
}

/// A bucket with its mop, and a wet-floor sign.
Model MopCorner() {
    Model m, board;
    // The water lies at 0.555, a hair above the bucket's height of 0.55, so that the two surfaces
    // do not flicker through each other.
    m.Cone(kTeal, 0.3f, 0.4f, 0.55f, {-0.4f, 0, 0}).Disc(kGlass, 0.34f, {-0.4f, 0.555f, 0});
    m.Rod(kWood, 0.04f, {-0.4f, 0.4f, 0}, {-0.7f, 1.9f, 0.2f});
    board.Rounded(kYellow, {0.62f, 0.95f, 0.06f}, 0.03f)
        .Decal(kRed, {{-0.2f, -0.16f}, {0.2f, -0.16f}, {0, 0.2f}}, {0, 0.55f, -0.035f});
    // The triangle on the board sits at -0.035, just in front of the face at -0.03, for the same
    // reason as the water. Turning and mirroring come last, so they move bucket, mop and sign as
    // one group.
    return m.Add(board, {0.5f, 0, -0.26f}).Turn(15).MirrorZ();
}

// The stink is a steady stream and the sparkle a single burst of 14. At a rate of 7 and lives of
// 1.1 to 1.6, some 8 to 11 whiffs hang in the air at once.
void AddEffects(Toilet& toilet, Object& stall) {
    toilet.dirtyParticles = stall.AddChild("Stink", {0, 0.7f, 0});
    toilet.dirtyParticles->Add<ParticleSystem>(ParticleEffect{.mesh = Shared(Whiff),
                                                              .colors = {kLime, kGreen, kForest},
                                                              .rate = 7,
                                                              .life = {1.1f, 1.6f},
                                                              .speed = {0.7f, 1.3f},
                                                              .size = {0.22f, 0.42f},
                                                              .spread = 28,
                                                              .area = {0.6f, 0, 0.6f}});
    toilet.cleanParticles = stall.AddChild("Sparkles", {0, 0.7f, 0});
    toilet.cleanParticles->Add<ParticleSystem>(ParticleEffect{.mesh = Shared(Sparkle),
                                                              .colors = {kWhite, kYellow, kGlass},
                                                              .burst = 14,
                                                              .speed = {3, 6},
                                                              .size = {0.3f, 0.5f},
                                                              .spread = 50,
                                                              .drag = 3,
                                                              .spin = 300});
    // Both start switched off, so a toilet shows neither until its state calls for one.
    SetActive({toilet.dirtyParticles, toilet.cleanParticles}, false);
}

// Works in the stall's own coordinates, so the same code serves a child of the room and the
// surface of another area.
void AddToilet(ToiletsManager& manager, Object& stall) {
    Show(stall, Shared(Stall));
    // The bowl's front is left open, so that whoever sits on it is not inside it.
    AddSolid(stall, {0.9f, 1.2f, 0.8f}, {0, 0, 0.55f});
    // Stands in for the side wall that `Stall` draws at the same offset.
    AddSolid(stall, {0.2f, 1.6f, 2.4f}, {1.5f, 0, 0});

    const Vec2 size{1.7f, 1.5f};
    Object& spot = AddVolume(stall, "Cleaning spot", {0, 0, -1.5f}, size);
    auto& toilet = spot.Add<Toilet>();
    toilet.toiletsManager = manager;
    toilet.sitPlace = stall.AddChild("Seat", {}, Yaw(180));
    // The lid is an object of its own, placed at the hinge, so that setting its rotation swings it
    // there. The two rotations below are its poses for a clean and a dirty toilet.
    toilet.cammodCover = Show(stall, Shared(models::ToiletLid), models::kToiletHinge);
    toilet.cammodCover_cleanRot = models::kToiletLidOpen;
    toilet.cammodCover_dirtRot = {18, 0, 0};
    // Floor mark and floating sign both hang under this object, so switching it shows or hides the
    // whole request for a roll.
    toilet.TissueStick = spot.AddChild("Needs a roll");
    MarkSpot(*toilet.TissueStick, size, "🧻");
    Object& sign = ui::AddBillboard(*toilet.TissueStick, {0, 1.6f, 1.9f}, "Sign").Owner();
    ui::AddIcon(ui::AddBubble(sign, {104, 96}, kRed), ui::Sized(68, 68), "🧻");
    AddEffects(toilet, stall);
}

// Machine and pick-up spot are separate: the machine is turned by 90 degrees and solid, the spot
// lies west of it, unturned, on the room.
void AddDispenser(const Shop& shop, ToiletsManager& manager, Object& room) {
    Object& dispenser = Show(room, Shared(models::RollDispenser), kDispenser, 90);
    AddSolid(dispenser, {1.6f, 1.6f, 1});

    const Vec2 size{1.7f, 1.7f};
    // The spot's centre is at x = 5.6 - 1.55 = 4.05, so it reaches to 4.9. The collider turns with
    // the machine and is 1 deep across x, starting at 5.1, which leaves the whole spot free to
    // stand on.
    Object& spot = AddWorkSpot(room, "Rolls", kDispenser - kRight * 1.55f, size, "🧻");
    auto& rolls = spot.Add<ToiletRolls>();
    rolls.toiletsManager = manager;
    rolls.playerController = shop.game.playerController;
    rolls.tissuePrefab = {"Roll", [](Object& roll) { Dress(roll, Shared(models::TissueRoll)); }};
    rolls.tissueSpwanPoint = dispenser.AddChild("Output", models::kDispenserOutput);

    // The big hovering roll and the bubble are a hint, hidden at the end of this function until
    // they are wanted. Both hang on the dispenser and move with it.
    rolls.tissueRoll = Show(dispenser, Shared(models::TissueRoll), {0, 2.3f, 0});
    rolls.tissueRoll->SetLocalScale(2);
    rolls.tissueRoll->Add<Animator>(animations::Hover());
    rolls.PickupTissueText = ui::AddBillboard(dispenser, {0, 3.7f, 0}, "Hint").Owner();
    ui::AddLabel(ui::AddBubble(*rolls.PickupTissueText, {340, 92}), ui::Stretch(14), "Pick up a roll", 46);
    SetActive({rolls.tissueRoll, rolls.PickupTissueText}, false);
}

// The helper adds a model and its collider at the same place, which keeps the two in step. The
// mats bypass it and get no collider, since people walk over them.
void AddFurniture(Object& room) {
    Model m;
    const auto place = [&](const Model& model, const Vec3& size, const Vec3& at) {
        m.Add(model, at);
        AddSolid(room, size, at);
    };
    for (const float x : {2.0f, 3.8f}) place(models::Sink(), {1.4f, 1, 0.9f}, {x, 0, 4.7f});
    place(models::PottedPlant(0), Vec3(0.9f), {5.5f, 0, 4.5f});
    place(models::PottedPlant(1), Vec3(0.9f), {-5.6f, 0, -4.5f});
    m.Slab(kSky, {3.2f, 0.03f, 1}, 0.3f, {2.9f, 0, 3.5f});
    // Centred on the second place in the line, which is the middle one when the line has its full
    // three.
    m.Slab(kSky, {1.7f, 0.03f, 4.6f}, 0.4f, kHeadOfLine + floorplan::kNextInLine);
    place(MopCorner(), {1.7f, 1, 1}, {-5.2f, 0, -0.5f});
    Show(room, Bake(m));
}

}  // namespace

void BuildToilets(const Shop& shop) {
    const TuningFile tuning = ReadTuning("guests").Table("toilets");
    Object& room = shop[AreaId::Toilets].surface;
    auto& manager = room.Add<ToiletsManager>();
    shop.game.toiletsManager = manager;
    manager.toiletUseWaitTime = tuning.Float("use_seconds", 1, 60);
    // The floorplan gives shop coordinates, while children of the room need offsets from it.
    const Vec3 firstToilet = floorplan::kToiletStalls[0] - room.Position();
    manager.moneyStockPile = AddMoneyPile(shop, room, registry::piles::kToilets, kPile, firstToilet + kUp);
    manager.mainPos = room.AddChild("Entrance", floorplan::kToiletsDoor + kForward * 1.5f - room.Position());
    // The first slot is the head of the line, and each later one lies a further `kNextInLine`
    // behind. The list is filled in that order, front to back.
    for (int slot = 0, slots = tuning.Int("line", 1, 3); slot < slots; ++slot)
        manager.linePos.emplace_back(
            room.AddChild("Slot", kHeadOfLine + floorplan::kNextInLine * static_cast<float>(slot)));

    AddToilet(manager, room.AddChild("First toilet", firstToilet));
    // Built at that surface's origin, so it needs no offset, and it belongs to the area that is
    // bought separately.
    AddToilet(manager, shop[AreaId::SecondToilet].surface);
    AddDispenser(shop, manager, room);
    AddFurniture(room);
}

}  // namespace brumvale
