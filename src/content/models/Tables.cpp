/*
 * Builds dining sets from a set and an upgrade level. The table, its sofa and its chairs look up
 * the same finish, so they match without passing colours around. The seat list is the one source
 * of positions: the full set places its chairs by it, and the plain table its stools. Higher
 * levels mostly add layers to the same base shape, with painted layers a few thousandths apart in
 * height so that they do not flicker.
 */
#include "content/models/Tables.h"

#include "content/kit/Palette.h"
#include "content/models/Trim.h"

namespace brumvale::models {
using namespace palette;
namespace {

// Rows follow the order of TableSet, and columns run from model -1 to 2 because the lookup adds
// one. Pizza at model 1 is the third row and third finish: forest, white, cream. Both lookups are
// bounds-checked and throw on a value outside the table. The reference points into static data, so
// callers may keep it.
const Finish& FinishOf(TableSet set, int model) {
    // The body is the upholstery, and the trim the frame.
    static constexpr std::array<Finishes, 5> kBySet{{
        {{{{kTeal, kSlate, kWhite}, {kPink, kSteel, kWhite}, {kPurple, kWhite, kLilac}, {kRed, kGold, kCream}}}},
        {{{{kSky, kSlate, kWhite}, {kOrange, kSteel, kCream}, {kBlue, kWhite, kGlass}, {kNavy, kGold, kWhite}}}},
        {{{{kTerracotta, kBark, kWhite}, {kRed, kBark, kWhite}, {kForest, kWhite, kCream}, {kBerry, kGold, kCream}}}},
        {{{{kGold, kSlate, kWhite}, {kSky, kSteel, kWhite}, {kPink, kWhite, kCream}, {kPurple, kGold, kCream}}}},
        {{{{kTeal, kSlate, kWhite}, {kPink, kSteel, kWhite}, {kPurple, kWhite, kCream}, {kRed, kGold, kCream}}}},
    }};
    return kBySet.at(static_cast<int>(set))[model];
}

// The stem ends at 0.9, inside the tabletops that start near 0.86, so no gap shows beneath them.
Model Pedestal(Color color, float foot) {
    Model m;
    return m.Lathe(color, {{foot, 0}, {foot, 0.06}, {0.12, 0.16}, {0.1, 0.9}}, {}, 10);
}

/// Napkins, then sauces, then flowers: what stands near the edge, clear of the food.
Model Setting(const Finish& finish, int model) {
    Model m;
    m.Box(kSteel, {0.24, 0.12, 0.12}).Box(kWhite, {0.19, 0.2, 0.06});
    // The levels add up: -1 has napkins alone, 0 adds the sauces, and 1 and 2 have the flowers as
    // well.
    if (model >= 0)
        m.Cone(kRed, 0.06, 0.03, 0.24, {0.24, 0, -0.04}, 5).Cone(kYellow, 0.06, 0.03, 0.24, {-0.24, 0, -0.04}, 5);
    if (model >= 1) {
        m.Lathe(finish.body, {{0.07, 0}, {0.11, 0.1}, {0.04, 0.3}}, {0, 0, 0.12}, 6);
        m.Sphere(kPink, 0.11, {0, 0.42, 0.12}, 5).Sphere(kGreen, 0.07, {0.1, 0.32, 0.1}, 4);
    }
    return m;
}

Model RoundTable(const Finish& finish, int model, bool gingham) {
    // Paint lies 0.005 above the top, and the gold star another 0.005 above that. At equal heights
    // the faces would flicker.
    constexpr float kPaint = kTableHeight + 0.005f;
    Model m = Pedestal(finish.trim, 0.45);
    m.Puck(model == 2 ? kGold : finish.body, 0.85, 0.13, {0, 0.865, 0}, 20)
        .Disc(finish.top, 0.72, {0, kTableHeight, 0}, 20);
    if (model == 0 && gingham) {
        // Together with the next line this lays eight squares on a 0.24 grid in a chequered
        // pattern. The farthest corner is 0.61 from the centre, inside the 0.72 top.
        m.Quad(finish.body.Lighter(0.2), {0.24, 0.24}, {-0.24, kPaint, -0.24}).Repeat(2, {0.48, 0, 0}).MirrorZ();
        m.Quad(finish.body.Lighter(0.2), {0.24, 0.24}, {0, kPaint, 0.48}).Around(4);
    } else if (model == 0) {
        m.Disc(finish.body.Lighter(0.35), 0.08, {0, kPaint, 0.56}, 6).Around(10);
    }
    if (model >= 1) m.Lathe(finish.body, {{0.9, 0.68}, {0.84, 0.9}}, {}, 20).Disc(kWhite, 0.5, {0, kPaint, 0}, 14);
    // The dots lean 14 degrees to lie along the cloth, which widens by 0.06 over its 0.22 drop,
    // about 15 degrees.
    if (model >= 1) m.Dot(finish.trim, 0.11, {0, 0.7, -0.9}, 6).Turn(14).Around(14);
    if (model == 2) m.Decal(kGold, StarOutline(0.48), {0, kPaint + 0.005, 0}).Turn(90);
    return m.Add(Setting(finish, model), {0, kTableHeight, 0.6});
}

Model SquareTable(const Finish& finish, int model, Vec2 size) {
    constexpr float kPaint = kTableHeight + 0.005f;
    Model m = Pedestal(finish.trim, 0.6);
    m.Slab(model == 2 ? kGold : finish.body, {size.x, 0.12, size.y}, 0.3, {0, 0.86, 0});
    m.Slab(finish.top, {size.x - 0.22, 0.04, size.y - 0.22}, 0.22, {0, 0.96, 0});
    if (model >= 0) m.Quad(finish.body.Lighter(0.4), {0.7, size.y - 0.3}, {0, kPaint, 0});
    if (model >= 1) {
        m.Slab(finish.body, {size.x + 0.04, 0.22, size.y + 0.04}, 0.3, {0, 0.68, 0});
        // On the 1.6 wide sofa table the mats reach in to x = 0.24, over the runner's edge at
        // 0.35, so they must lie above it. The star goes higher still.
        m.Disc(finish.body.Lighter(0.6), 0.2, {size.x / 2 - 0.36, kPaint + 0.004, 0.55}, 10).Mirror().MirrorZ();
    }
    if (model == 2) m.Decal(kGold, StarOutline(0.55), {0, kPaint + 0.008, 0}).Turn(90);
    return m.Add(Setting(finish, model), {0, kTableHeight, size.y / 2 - 0.35});
}

/// Faces +z.
Model Sofa(const Finish& finish, int model) {
    const Color frame = model == 2 ? kGold : finish.body.Darker(0.15);
    // The back grows with the level: 0.63 at -1, 0.75 at 0 and 0.99 at 2.
    const float back = 0.75f + 0.12f * model;
    Model m;
    m.Rounded(frame, {3.5, 0.36, 1}, 0.08, {0, 0.03, -0.05})
        .Rounded(frame, {3.5, back + 0.3, 0.22}, 0.1, {0, 0.3, -0.52});
    m.Rounded(frame, {0.28, 0.82, 1.08}, 0.12, {1.72, 0.03, -0.06}).Mirror();
    // Cushions are 1.05 apart and end at kSeatHeight. The sofa's seats use the same spacing, so
    // change both together.
    m.Rounded(finish.body.Lighter(0.15), {1.02, 0.22, 0.85}, 0.09, {-1.05, kSeatHeight - 0.22, 0.05})
        .Repeat(3, {1.05, 0, 0});
    m.Rounded(finish.body, {1.02, back, 0.2}, 0.09, {-1.05, kSeatHeight, -0.38}).Repeat(3, {1.05, 0, 0});
    if (model >= 0) {
        // The covers are 0.02 taller and 0.04 thicker than the cushions they wrap, so they show on
        // both faces.
        m.Rounded(kCream, {0.4, back + 0.02, 0.24}, 0.09, {-1.05, kSeatHeight, -0.38}).Repeat(3, {1.05, 0, 0});
    }
    if (model >= 1) m.Sphere(finish.trim, 0.15, {1.72, 0.92, 0.3}, 6).Mirror();
    if (model == 2) m.Extrude(kYellow, StarOutline(0.28), 0.1, {-1.05, 1.78, -0.52}).Repeat(3, {1.05, 0, 0});
    return m;
}

}  // namespace

// Yaw 90 faces +x and 270 faces -x, so diners on either side look at the table. The sofa's three
// sit in a row on +x; the round sets share one pair of seats.
std::vector<Seat> Seats(TableSet set) {
    if (set == TableSet::Sofa) return {{{1.35, 0, -1.05}, 270}, {{1.35, 0, 0}, 270}, {{1.35, 0, 1.05}, 270}};
    if (set != TableSet::Big) return {{{-1.35, 0, 0}, 90}, {{1.35, 0, 0}, 270}};
    return {{{-1.6, 0, -0.58}, 90}, {{1.6, 0, -0.58}, 270}, {{-1.6, 0, 0.58}, 90}, {{1.6, 0, 0.58}, 270}};
}

Model Table(TableSet set, int model) {
    const Finish& finish = FinishOf(set, model);
    if (set == TableSet::Big) return SquareTable(finish, model, {2.2, 2.2});
    if (set == TableSet::Sofa)
        return SquareTable(finish, model, {1.6, 2.2}).Add(Sofa(finish, model), {1.35, 0, 0}, 270);
    // Pizza asks for gingham, but the cloth is drawn at model 0 alone.
    return RoundTable(finish, model, set == TableSet::Pizza);
}

Model Chair(TableSet set, int model) {
    Model m;
    // An empty model lets the caller add a chair at every seat without a special case for the
    // sofa.
    if (set == TableSet::Sofa) return m;
    const Finish& finish = FinishOf(set, model);
    const float padding = model >= 1 ? 0.24f : 0.15f;
    // Thicker padding grows downwards, from 0.15 to 0.24, so the diner sits at the same height on
    // every model. The legs end at 0.42, inside the pad.
    m.Slab(finish.body, {0.8, padding, 0.8}, 0.15, {0, kSeatHeight - padding, 0});
    m.Lathe(finish.trim, {{0.04, 0}, {0.06, 0.42}}, {0.29, 0, 0.29}, 4).Around(4);
    if (model <= 0) m.Lathe(finish.trim, {{0.045, 0}, {0.045, 0.4}}, {0.2, 0.5, -0.38}, 4).Mirror();
    if (model == -1) m.Rounded(finish.body, {0.78, 0.42, 0.14}, 0.06, {0, 0.8, -0.4});
    if (model == 0) m.Torus(finish.body, 0.26, 0.11, {0, 1.02, -0.42}, 10).Turn(90);
    if (model >= 1) {
        const float height = model == 2 ? 1.05f : 0.8f;
        m.Rounded(finish.body, {0.82, height, 0.18}, 0.08, {0, 0.45, -0.42}).Fade(finish.body.Lighter(0.2));
        m.Box(finish.trim, {0.1, 0.28, 0.6}, {0.43, 0.5, -0.08}).Mirror();
        m.Decal(finish.trim, StarOutline(0.22), {0, height + 0.12, -0.516});
        // The back is 0.18 thick around z = -0.42, so its faces are at -0.51 and -0.33. Each star
        // floats 0.006 off one of them, and this one is turned to face the seat.
        m.Decal(finish.trim, StarOutline(0.22), {0, height + 0.12, -0.324}).Turn(0, 180);
    }
    if (model == 2) m.Sphere(kGold, 0.11, {0.34, 1.55, -0.42}, 5).Mirror();
    return m;
}

Model TableWithChairs(TableSet set, int model) {
    Model m = Table(set, model);
    const Model chair = Chair(set, model);
    for (const auto& [at, yaw] : Seats(set)) m.Add(chair, at, yaw);
    return m;
}

// The sizes keep it hidden inside the deluxe set: the top ends at 0.98 under the real one at 1,
// and the stools span 0.43 to 0.53 within a default seat pad of 0.40 to 0.55. Check these numbers
// when either set changes.
Model PlainTable() {
    Model m;
    m.Cylinder(kSlate, 0.07, 0.9, {}, 6).Cylinder(kSlate, 0.35, 0.04).Puck(kWood, 0.78, 0.1, {0, 0.88, 0});
    for (const Seat& seat : Seats(TableSet::Deluxe)) {
        m.Puck(kWood, 0.36, 0.1, seat.at + kUp * (kSeatHeight - 0.12f), 10).Cone(kSlate, 0.16, 0.05, 0.44, seat.at, 6);
    }
    return m;
}

}  // namespace brumvale::models
