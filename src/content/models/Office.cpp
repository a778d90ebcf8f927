/*
 * Furnishes the offices and the skin room. The three staffed desks start from one helper that
 * joins a cabinet and its chair, and then get their own clutter; the paper table reuses the desk's
 * size without the chair. Props made elsewhere are placed on the worktop height and shrunk or
 * turned to suit. The front is at -z and the worker sits at +z, so signs and screens face opposite
 * ways.
 */
#include "content/models/Office.h"

#include <array>

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/models/Decor.h"
#include "content/models/Items.h"
#include "content/models/Tables.h"
#include "content/models/Trim.h"

namespace brumvale::models {
using namespace palette;
namespace {

// Matches `kDeskSize.y`: whatever stands on a desk starts here, so the two have to change
// together.
constexpr float kTop = 1;

/// Its screen faces +z, where the worker sits.
Model Computer() {
    Model m;
    m.Box(kSteel, {0.3, 0.2, 0.12}).Rounded(kSilver, {0.8, 0.55, 0.08}, 0.035, {0, 0.14, 0});
    // A panel faces -z unless turned, hence the half turn for the screen. The badge needs none, as
    // it decorates the back that visitors see.
    m.Panel(kSky, {0.68, 0.43}, {0, 0.42, 0.046}).Turn(0, 180).Add(DonutBadge(kPink, 0.13), {0, 0.42, -0.046});
    return m.Box(kSlate, {0.6, 0.04, 0.2}, {0, 0, 0.35});
}

Model DeskLamp(Color shade) {
    Model m;
    m.Puck(kSlate, 0.13, 0.05, {}, 8).Rod(kSlate, 0.025, {}, {0, 0.55, 0}, 4);
    return m.Cone(shade, 0.22, 0.1, 0.24, {0, 0.45, 0}, 8);
}

/// With its swivel chair.
Model Desk(const Finish& finish) {
    Model m = Cabinet(finish, kDeskSize), chair;
    chair.Box(kSlate, {0.7, 0.07, 0.1}).Around(3).Cylinder(kSteel, 0.06, 0.4, {}, 6);
    // The cushion is 0.16 thick and is lowered by as much, so its top is exactly at `kSeatHeight`.
    chair.Slab(finish.trim, {0.8, 0.16, 0.8}, 0.2, {0, kSeatHeight - 0.16, 0});
    chair.Rounded(finish.trim, {0.8, 1, 0.16}, 0.07, {0, 0.42, 0.42});
    return m.Add(chair, kDeskSeat);
}

}  // namespace

Model HrDesk() {
    Model m = Desk({kOrange, kTerracotta, kCream});
    m.Add(NamePlate(kWhite, kTerracotta, "HR", 0.6), {0, 0.48, -0.58}).Turn(8).Add(Computer(), {0.7, kTop, -0.05}, -20);
    m.Add(Paper(), {-0.15, kTop, 0}, 12).Scale({0.6, 0.5, 0.6}).Add(Cup(kTeal), {-0.6, kTop, -0.3});
    return m.Add(PottedPlant(2), {-0.98, kTop, 0.15}).Scale(0.45);
}

Model OfficeDesk() {
    Model m = Desk({kBlue, kNavy, kPeach});
    m.Add(NamePlate(kWhite, kNavy, "OFFICE", 0.52), {0, 0.48, -0.58}).Turn(8).Add(Computer(), {-0.7, kTop, -0.05}, 20);
    m.Add(DeskLamp(kGreen), {1, kTop, 0.25}).Add(Bill(), {0.1, kTop, -0.1}, 25).Scale(0.65);
    // The last point returns to the axis at 0.36, below the rim at 0.46, which gives the trophy a
    // hollow cup.
    return m.Lathe(kGold, {{0.13, 0}, {0.04, 0.06}, {0.04, 0.18}, {0.15, 0.28}, {0.17, 0.46}, {0, 0.36}},
                   {0.7, kTop, -0.25}, 8);
}

Model WorkDesk() {
    Model m = Desk({kWood, kTeal, kCream});
    m.Add(Computer(), {-0.85, kTop, -0.05}, 25).Scale(0.85).Add(DeskLamp(kYellow), {1, kTop, 0.25});
    m.Add(Cup(kPink), {0.85, kTop, -0.3});
    // Two rows on each side of the front make four drawers, at heights 0.33 and 0.63.
    return m.Panel(kBark, {0.8, 0.22}, {0.65, 0.33, -0.526}).Repeat(2, {0, 0.3, 0}).Mirror();
}

Model PaperTable() {
    Model m = Cabinet({kSlate, kSteel, kWhite}, kDeskSize);
    // The printer spans x = -1.15 to -0.05 and so stays clear of a 0.7 wide sheet centred on
    // `kPaperStack`, which begins at x = 0.3. Its top at 1.55 carries the tray, the sheet and the
    // buttons.
    m.Rounded(kSilver, {1.1, 0.55, 0.9}, 0.08, {-0.6, kTop, 0}).Slab(kBlue, {1, 0.1, 0.6}, 0.06, {-0.6, 1.55, 0.1});
    m.Box(kWhite, {0.55, 0.45, 0.03}, {-0.6, 1.55, 0.36}).Turn(20).Panel(kInk, {0.75, 0.1}, {-0.6, 1.22, -0.456});
    m.Disc(kGreen, 0.06, {-0.9, 1.556, -0.29}, 6).Disc(kRed, 0.06, {-0.72, 1.556, -0.29}, 6);
    return m.Add(Lettering(kWhite, "PAPER", 0.32), {0, 0.48, -0.53});
}

Model FilingCabinet() {
    Model m, drawer;
    drawer.Panel(kSilver, {0.72, 0.4}).Box(kSlate, {0.28, 0.06, 0.06}).Panel(kYellow, {0.2, 0.07}, {0, -0.1, -0.005});
    // Drawers are centred at 0.31, 0.78 and 1.25. They stand 0.006 in front of the body, whose
    // half depth is 0.4.
    m.Rounded(kSteel, {0.9, 1.55, 0.8}, 0.05).Add(drawer, {0, 0.31, -0.406}).Repeat(3, {0, 0.47, 0});
    m.Box(kRed, {0.14, 0.45, 0.4}, {-0.25, 1.55, 0.1}).Box(kBlue, {0.14, 0.45, 0.4}, {-0.08, 1.55, 0.1});
    return m.Box(kYellow, {0.14, 0.45, 0.4}, {0.2, 1.56, 0.1}).Turn(0, 0, 16);
}

Model SkinStand() {
    Model m;
    // Stage, inlay and star rise in steps of 0.006 from 0.06: enough to keep them apart, too
    // little to notice underfoot.
    m.Puck(kPurple, 1.1, 0.06, {}, 24).Disc(kLilac, 0.88, {0, 0.066, 0}, 24);
    m.Decal(kYellow, StarOutline(0.75), {0, 0.072, 0}).Turn(90);
    // One bulb repeated every 30 degrees, on the purple rim between the inlay's 0.88 and the edge
    // at 1.1.
    return m.Dome(kYellow, 0.07, {0, 0.06, 0.98}, 5).Around(12);
}

Model StandingMirror() {
    Model m;
    m.Rounded(kGold, {1.4, 2.3, 0.16}, 0.07, {0, 0.15, 0}).Panel(kSky, {1, 1.9}, {0, 1.3, -0.086}).Fade(kWhite);
    m.Stroke(kWhite, {{-0.3, 0}, {0.25, 0.6}}, 0.1, {0, 0.9, -0.092})
        .Box(kGold, {0.14, 0.2, 0.7}, {0.55, 0, 0})
        .Mirror();
    // The row of bulbs is built lying along x, so a quarter turn about z stands it up beside the
    // glass before it is mirrored.
    return m.Add(Bulbs(kWhite, 5, 1.8), {0.6, 1.3, -0.08}).Turn(0, 0, 90).Mirror();
}

Model ClothesRack() {
    constexpr std::array kShirts{kPink, kYellow, kTeal, kRed, kBlue};
    Model m;
    m.Rod(kSteel, 0.05, {1.1, 0, 0}, {1.1, 1.9, 0}).Mirror().Rod(kSteel, 0.05, {-1.15, 1.9, 0}, {1.15, 1.9, 0});
    m.Box(kSlate, {0.12, 0.08, 0.8}, {1.1, 0, 0}).Mirror();
    // Five shirts 0.38 apart span 1.52, so starting at -0.76 centres them on the rail. Another
    // colour needs a new start or a smaller step.
    float x = -0.76f;
    for (const Color color : kShirts) {
        Model shirt;
        shirt.Box(color, {0.52, 0.85, 0.1}).Box(color, {0.2, 0.38, 0.09}, {0.41, 0.52, 0}).Turn(0, 0, 40).Mirror();
        m.Add(shirt, {x, 0.98, 0}, 62);
        x += 0.38f;
    }
    return m;
}

Model Vault() {
    Model m, door;
    m.Rounded(kSlate, {1.6, 1.65, 1.4}, 0.16, {0, 0.08, 0}).Fade(kSteel).Box(kInk, {1.3, 0.1, 1.1});
    door.Puck(kGold, 0.64, 0.12).Disc(kSilver, 0.5, {0, 0.126, 0}, 16).Puck(kGold, 0.14, 0.3, {}, 8);
    door.Capsule(kRed, 0.045, {-0.36, 0.24, 0}, {0.36, 0.24, 0}, 4).Around(3);
    // The door is built lying flat, with its wheel on top; the turn of -90 stands it up facing the
    // front. Its back is sunk 0.01 into the body, whose front is at -0.7.
    m.Add(door, {0, 0.9, -0.69}).Turn(-90).Add(Lettering(kYellow, "$", 0.8), {-0.806, 0.9, 0}, 90);
    // The vault's top is at 0.08 + 1.65 = 1.73, and the second bill rests on the first, one bill's
    // height further up.
    m.Add(Bill(), {-0.2, 1.73, -0.1}, 20).Add(Bill(), {-0.1, 1.89, 0}, -25);
    return m.Puck(kGold, 0.17, 0.24, {0.45, 1.73, 0.3}, 8).Puck(kYellow, 0.17, 0.1, {0.45, 1.73, -0.25}, 8);
}

}  // namespace brumvale::models
