/*
 * Builds the bin and the washroom's fittings as static models, with no state kept between calls.
 * The two lids are modelled about their hinges, so placing one at its constant in the header
 * leaves a plain rotation to open it. Flat details float slightly off the surface behind them, so
 * a change to a surface's size has to carry its details along.
 */
#include "content/models/Fixtures.h"

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/models/Items.h"
#include "content/models/Trim.h"

namespace brumvale::models {
using namespace palette;

Model Bin() {
    Model m, sign;
    m.Slab(kForest, {1.05, 1.1, 1.05}, 0.18, {0, 0.04, 0})
        .Fade(kGreen)
        .Slab(kForest, {1.2, 0.16, 1.2}, 0.2, {0, 1.08, 0});
    // The rim ends at 1.08 + 0.16 = 1.24; the dark mouth lies at 1.245 so that the two surfaces
    // don't fight for the same depth.
    m.Quad(kInk, {0.9, 0.9}, {0, 1.245, 0}).Rod(kInk, 0.17, {-0.45, 0.17, -0.6}, {-0.45, 0.17, 0.6}, 8);
    sign.Decal(kWhite, {{-0.14, -0.22}, {0.14, -0.22}, {0.19, 0.14}, {-0.19, 0.14}});
    sign.Panel(kWhite, {0.48, 0.06}, {0, 0.21, 0}).Panel(kWhite, {0.14, 0.06}, {0, 0.27, 0});
    sign.Panel(kForest, {0.04, 0.24}, {0.06, -0.04, -0.005}).Mirror();
    return m.Add(sign, {0, 0.6, -0.532}).Add(sign, {-0.532, 0.65, 0}, 90);
}

Model BinLid() {
    Model m;
    // Centred at x = 0.6 to keep the origin on the hinge: placed at x = -0.6, the lid's middle
    // comes to 0, over the bin.
    m.Slab(kGreen, {1.24, 0.12, 1.24}, 0.2, {0.6, 0, 0}).Slab(kLime, {0.85, 0.08, 0.85}, 0.15, {0.6, 0.1, 0});
    return m.Rounded(kWhite, {0.14, 0.12, 0.5}, 0.05, {0.7, 0.17, 0});
}

Model Toilet() {
    Model m;
    m.Lathe(kSilver, {{0.32, 0}, {0.26, 0.18}, {0.44, 0.42}, {0.46, 0.55}, {0.31, 0.55}, {0.24, 0.4}})
        .Scale({1, 1, 1.12});
    m.Fade(kWhite).Disc(kSky, 0.29, {0, 0.44, 0});
    m.Rounded(kWhite, {0.9, 0.95, 0.38}, 0.1, {0, 0.3, 0.72}).Slab(kGlass, {0.98, 0.1, 0.46}, 0.1, {0, 1.22, 0.72});
    return m.Puck(kSteel, 0.1, 0.06, {0, 1.32, 0.72}, 8);
}

Model ToiletLid() {
    Model m;
    // From the hinge at z = 0.42 the centre comes to -0.02, over the bowl, and the underside to
    // 0.58 - 0.02 = 0.56, just above the 0.55 rim.
    m.Cylinder(kSky, 0.45, 0.06, {0, -0.02, -0.44}, 14).Scale({1, 1, 1.08});
    return m.Disc(kGlass, 0.3, {0, 0.046, -0.44});
}

Model StallWall() {
    Model m;
    m.Rounded(kSky, {0.14, 1.35, 2.3}, 0.05, {0, 0.2, 0})
        .Fade(kGlass)
        .Rounded(kWhite, {0.2, 0.1, 2.4}, 0.04, {0, 1.5, 0});
    return m.Box(kWhite, {0.18, 1.52, 0.14}, {0, 0, 1.12}).MirrorZ();
}

Model Sink() {
    Model m = Cabinet({kSky, kGlass, kWhite}, {1.4, 0.95, 0.9});
    m.Lathe(kWhite, {{0.3, 0}, {0.38, 0.15}, {0.31, 0.15}, {0.25, 0.05}}, {0, 0.95, -0.05})
        .Disc(kSky, 0.28, {0, 1.02, -0.05});
    m.Rod(kSteel, 0.045, {0, 0.95, 0.34}, {0, 1.32, 0.34}).Rod(kSteel, 0.045, {0, 1.3, 0.36}, {0, 1.26, 0.08});
    m.Puck(kPink, 0.08, 0.22, {0.52, 0.95, 0.15}, 6).Dot(kWhite, 0.05, {0.12, 0.55, -0.38}).Mirror();
    m.Box(kSilver, {0.3, 0.55, 0.05}, {0, 0.9, 0.425});
    m.Cylinder(kWhite, 0.52, 0.07, {0, 1.9, 0.45}, 16).Turn(-90).Dot(kGlass, 0.44, {0, 1.9, 0.37}, 16);
    return m.Stroke(kWhite, {{-0.2, -0.05}, {0.08, 0.24}}, 0.06, {0, 1.9, 0.36});
}

Model RollDispenser() {
    Model m = Cabinet({kBlue, kSky, kWhite}, {1.6, 1.1, 1});
    m.Add(Lettering(kWhite, "WC", 0.42), {0, 0.52, -0.43});
    m.Rounded(kSky, {1.5, 1.1, 0.12}, 0.05, {0, 1.05, 0.42}).Box(kWhite, {1.5, 0.06, 0.4}, {0, 1.65, 0.24});
    m.Add(TissueRoll(), {-0.5, 1.71, 0.18}).Scale(0.9).Repeat(3, {0.5, 0, 0});
    // The pair at x = 0.52 and -0.52 leaves the middle of the worktop free for `kDispenserOutput`.
    return m.Add(TissueRoll(), {0.52, 1.1, 0.12}).Mirror();
}

}  // namespace brumvale::models
