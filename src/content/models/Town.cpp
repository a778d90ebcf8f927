/*
 * Builds the buildings, park features and site clutter as values, with no state kept between
 * calls. Repeated pieces such as windows, ducks or a layer of bricks are first made as small
 * models around their own origin, then added several times with a position and a turn. The planter
 * takes its blooms from the street models.
 */
#include "content/models/Town.h"

#include <array>

#include "content/kit/Palette.h"
#include "content/models/Street.h"
#include "content/models/Trim.h"

namespace brumvale::models {
using namespace palette;
namespace {

Model Duck() {
    Model m;
    m.Dome(kYellow, 0.3, {}, 6).Scale({0.8, 1, 1.2}).Sphere(kYellow, 0.17, {0, 0.38, -0.2}, 6);
    return m.Box(kOrange, {0.12, 0.05, 0.16}, {0, 0.33, -0.4});
}

}  // namespace

Model House(int kind) {
    constexpr std::array kWalls{kPeach, kGlass, kYellow.Lighter(0.4), kLilac.Lighter(0.3)};
    constexpr std::array kRoofs{kRed, kBlue, kTeal, kPurple};
    // Walls and roofs have four entries each, so a kind fixes the pair: kind 5 has glass-coloured
    // walls under a blue roof.
    const Color roof = kRoofs.at(kind % kRoofs.size());
    Model m, window;
    // Centred on its origin, so that one window serves the front as it is and the sides with a
    // quarter turn.
    window.Box(kWhite, {1.3, 1.3, 0.12}, {0, -0.65, 0})
        .Panel(kSky, {0.48, 1.05}, {0.29, 0, -0.07})
        .Fade(kGlass)
        .Mirror();
    window.Box(roof, {1.4, 0.22, 0.3}, {0, -0.85, -0.1});
    // The outline is the gable end, 5 wide. The quarter turn lays its 7 of depth along x, and so
    // the ridge too.
    m.Extrude(kWalls.at(kind % kWalls.size()), {{-2.5, 0}, {2.5, 0}, {2.5, 3}, {0, 4.7}, {-2.5, 3}}, 7).Turn(0, 90);
    for (int row = 0; row < 4; ++row) {
        // Rows climb 0.51 for each 0.74 inwards, about 35 degrees like the gable, but tilt 29, so
        // they overlap as steps. Colours lighten towards the ridge.
        m.Box(roof.Lighter(0.07 * row), {7.7, 0.16, 1}, {0, 2.92 + 0.51 * row, 0.74 * row - 2.6}).Turn(-29).MirrorZ();
    }
    m.Rod(kWhite, 0.16, {-3.9, 4.82, 0}, {3.9, 4.82, 0}).Box(kTerracotta, {0.7, 1.7, 0.7}, {2, 3.9, 0.9});
    m.Box(kWhite, {1.4, 2.2, 0.1}, {0, 0, -2.5}).Box(roof.Darker(0.15), {1.1, 2.05, 0.1}, {0, 0, -2.54});
    m.Box(kSilver, {1.9, 0.15, 0.9}, {0, 0, -2.9}).Add(window, {2.1, 1.7, -2.5}).Mirror();
    return m.Add(window, {-3.5, 1.7, 0}, 90).Mirror();
}

Model MetroKiosk(Color color) {
    const Vec3 size = kKioskSize;
    Model m, pane;
    pane.Box(kWhite, {1.1, 1.1, 0.06}, {0, -0.55, 0}).Panel(kSky, {0.94, 0.94}, {0, 0, -0.036}).Fade(kGlass);
    // The long walls are mirrored and the end wall is not, which leaves +x open as the way in. The
    // offsets 1.42 and 1.84 are fixed numbers fitted to kKioskSize, so they have to move with it.
    m.Box(kCream, {size.x, size.y, 0.15}, {0, 0, 1.42}).MirrorZ().Box(kCream, {0.15, size.y, size.z}, {-1.84, 0, 0});
    m.Box(color, {size.x, 0.7, 0.22}, {0, 0, 1.43}).MirrorZ().Box(color, {0.22, 0.7, size.z + 0.06}, {-1.85, 0, 0});
    m.Add(pane, {-1.2, 1.35, -1.5}).Repeat(3, {1.2, 0, 0}).Add(pane, {-1.92, 1.35, 0.65}, 90).MirrorZ();
    m.Slab(kWhite, {size.x + 0.4, 0.16, size.z + 0.4}, 0.4, {0, size.y, 0});
    m.Slab(color, {size.x + 0.1, 0.16, size.z + 0.1}, 0.35, {0, size.y + 0.14, 0});
    m.Add(NamePlate(kWhite, color.Darker(0.2), "METRO", 0.95), {0, size.y + 0.55, -0.3}).Turn(55);
    // The floor lies 0.012 above the ground to stay visible. The yellow strip starts where it
    // ends, at x = 1.9, so the two can share a height.
    return m.Quad(kSlate, {size.x, size.z}, {0, 0.012, 0}).Quad(kYellow, {0.3, size.z}, {size.x / 2 + 0.15, 0.012, 0});
}

Model Fountain() {
    Model m;
    // The outline runs up the outside, over the rim and down inside to 0.3. The water at 0.4 hides
    // that open end, and its radius of 1.62 passes the 1.6 wall so that no gap is left.
    m.Lathe(kSilver, {{1.9, 0}, {1.9, 0.45}, {1.82, 0.55}, {1.6, 0.55}, {1.6, 0.3}}, {}, 18).Fade(kWhite);
    m.Disc(kSky, 1.62, {0, 0.4, 0}, 18).Torus(kGlass, 1.1, 0.04, {0, 0.4, 0});
    m.Lathe(kWhite, {{0.35, 0.4}, {0.18, 1}, {0.75, 1.3}, {0.75, 1.38}, {0, 1.3}});
    m.Dome(kSky, 0.6, {0, 1.33, 0}).Fade(kWhite);
    // Eight jets fall from the bowl's edge at radius 0.75 to the ring on the water at 1.1.
    return m.Rod(kGlass, 0.05, {0, 1.35, 0.75}, {0, 0.4, 1.1}, 4).Around(8);
}

Model Pond() {
    Model m;
    // Shore, water and deep water are stacked 0.01 apart. Their stretched radii, 4.64 and 4.28
    // along x, leave a beach of about 0.36.
    m.Disc(kPeach, 3.2, {0, 0.01, 0}, 24).Scale({1.45, 1, 1}).Disc(kSky, 2.85, {0, 0.02, 0}, 24).Scale({1.5, 1, 1});
    m.Disc(kSky.Darker(0.06), 1.9, {0, 0.03, 0}, 20).Scale({1.6, 1, 1});
    m.Disc(kGreen, 0.35, {2.2, 0.04, -1.1}, 8).Repeat(3, {0.5, 0.002, 0.65});
    // One full-sized duck, then two at 0.65; the scale applies to the second part alone.
    return m.Add(Duck(), {-1.6, 0.03, -0.6}, 70)
        .Add(Duck(), {-0.8, 0.03, -0.3}, 70)
        .Scale(0.65)
        .Repeat(2, {0.6, 0, 0.2});
}

Model Planter(int kind) {
    Model m;
    m.Slab(kWhite, {2.4, 0.45, 0.8}, 0.15).Quad(kChocolate, {2.15, 0.56}, {0, 0.455, 0});
    m.Dome(kForest, 0.36, {-0.75, 0.42, 0}, 6).Scale({1.2, 0.8, 0.85}).Fade(kLime).Repeat(3, {0.75, 0, 0});
    // The outer clumps share a colour and the middle one takes the next: kind 3 gives 3, 0, 3
    // after wrapping. The turns of 0, 50 and 100 degrees keep them from looking alike.
    for (int i = 0; i < 3; ++i) m.Add(Flowers(kind + i % 2), {0.75 * (i - 1), 0.45, 0}, 50.0f * i);
    return m;
}

Model BuildingSupplies(int kind) {
    Model m, layer;
    // Negative remainders fall to the default, so kind -1 gives pipes.
    switch (kind % 4) {
        case 0:
            layer.Box(kTerracotta, {0.56, 0.24, 0.5}, {-0.6, 0, 0.27}).Repeat(3, {0.6, 0, 0}).MirrorZ();
            m.Box(kWood, {2, 0.14, 1.3}).Add(layer, {0, 0.14, 0}).Repeat(2, {0, 0.27, 0});
            // Loose bricks start at 0.68, the pallet's 0.14 plus two layers of 0.27.
            return m.Box(kRed, {0.56, 0.24, 0.5}, {-0.4, 0.68, 0.1}).Turn(0, 20).Repeat(2, {0.7, 0, 0.1});
        case 1:
            // Planks are 0.12 thick and layers rise by 0.15, which leaves a thin gap. Each layer
            // also shifts 0.05 sideways for an untidy stack.
            layer.Box(kCardboard, {2.2, 0.12, 0.34}, {0, 0, -0.4}).Repeat(3, {0, 0, 0.4});
            return m.Box(kBark, {0.2, 0.15, 1.3}, {0.7, 0, 0})
                .Mirror()
                .Add(layer, {0, 0.15, 0})
                .Repeat(3, {0.05, 0.15, 0});
        case 2:
            m.Lathe(kDough, {{1, 0}, {0.45, 0.6}, {0.2, 0.78}, {0, 0.82}}, {}, 9).Scale({1.1, 1, 0.7}).Fade(kYellow);
            return m.Rod(kBark, 0.04, {0.3, 0.5, 0}, {0.6, 1.4, 0})
                .Rod(kRed, 0.05, {0.6, 1.4, -0.14}, {0.6, 1.4, 0.14});
        default:
            layer.Rod(kSky, 0.3, {-1, 0.3, 0}, {1, 0.3, 0}, 10).Dot(kNavy, 0.22, {-1.005, 0.3, 0}, 10).Turn(0, 90);
            // The top pipe rests in the groove: with radius 0.3 and centres 0.31 either side,
            // touching needs a rise of about 0.51.
            return m.Add(layer, {0, 0, 0.31}).MirrorZ().Add(layer, {0.1, 0.52, 0});
    }
}

Model Digger() {
    Model m;
    m.Rounded(kInk, {0.6, 0.65, 2.5}, 0.28, {0.85, 0, 0.6})
        .Mirror()
        .Rounded(kGold, {2, 0.7, 2.2}, 0.14, {0, 0.55, 0.7});
    m.Box(kSky, {1.25, 0.85, 1.15}, {0, 1.25, 0.5}).Fade(kGlass).Slab(kGold, {1.5, 0.16, 1.4}, 0.2, {0, 2.1, 0.5});
    m.Box(kGold, {0.12, 0.9, 0.12}, {0.62, 1.2, -0.07})
        .Repeat(2, {0, 0, 1.14})
        .Mirror()
        .Dome(kOrange, 0.15, {0, 2.25, 0.5}, 6);
    // Both halves of the arm share the elbow at (0, 2.2, -1.3); move it in both or the arm comes
    // apart.
    m.Capsule(kOrange, 0.19, {0, 1, -0.3}, {0, 2.2, -1.3}).Capsule(kGold, 0.15, {0, 2.2, -1.3}, {0, 0.7, -1.9});
    return m.Extrude(kSlate, {{-0.45, 0}, {0.2, 0}, {0.45, 0.35}, {0.2, 0.75}}, 0.9, {0, 0, -1.7}).Turn(0, 90);
}

}  // namespace brumvale::models
