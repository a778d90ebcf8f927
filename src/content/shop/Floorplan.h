#pragma once

#include <array>

#include "engine/core/Math.h"

namespace brumvale {

// Where everything stands. North is +z; the camera looks from the south-west.
//
//     -33        -20                0                              32
//  25  +----------+-----------------+------------------------------+  ======
//      | toilets  |  ovens         hatch  machines        packing  |  drive-
//      |          |  bin, counter   | take-away, counter, bin   window  thru
//  14  +---door---+                 |                              |
//      |   hall        (aisle)     arch   line    tables           |
//      +---door---+                 |                              |
//      |   back   |  tables, line   | pads, vault                  |
//   0  +--office--+----entrance-----+---gate---+--HR--+office+skins+
//         pavement      forecourt: first cash          rooms, to -7

namespace floorplan {

/// A rectangle of floor, as (x, z).
struct Plot {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec3 Centre() const { return {(min.x + max.x) / 2, 0, (min.y + max.y) / 2}; }
};

inline const Plot kWalkable{{-34, -12}, {33, 26}};
inline const Plot kDonutWing{{0, 0}, {32, 25}};
inline const Plot kPizzaWing{{-20, 0}, {0, 25}};
/// Leads through the pizza wing, built or not, to the hall.
inline const Plot kAisle{{-20, 10.5f}, {0, 14}};
inline const Plot kHall{{-33, 10.5f}, {-20, 14}};
inline const Plot kToilets{{-33, 14}, {-20, 25}};
inline const Plot kBackOffice{{-33, 0}, {-20, 10.5f}};
inline const Plot kHrRoom{{14, -7}, {20, 0}};
inline const Plot kOffice{{20, -7}, {26, 0}};
inline const Plot kSkinRoom{{26, -7}, {32, 0}};
inline const Plot kPavement{{-34, -11.5f}, {33, -7}};
/// The drive-thru's loop lies in here.
inline const Plot kDriveThruRoad{{32.6f, -12}, {48, 34}};
/// North of this is the kitchen.
inline constexpr float kKitchenEdge = 16.5f;

// The middles of the openings. Those of the three rooms are in the middle of their north walls.
inline constexpr float kGateWidth = 4;
inline constexpr float kDoorWidth = 2.6f;
inline const Vec3 kMainGate{10.5f, 0, 0};
inline const Vec3 kPizzaEntrance{-10, 0, 0};
inline const Vec3 kKitchenHatch{0, 0, 20.2f};
inline const Vec3 kToiletsDoor{-23, 0, 14};
inline const Vec3 kBackOfficeDoor{-26.5f, 0, 10.5f};

// The street.
inline const Vec3 kPlayerStart{3.6f, 0, -3.4f};
/// What the game opens on, a little closer than the player's camera: the gate and the first cash, and the player beside
/// them, with a strip of the street below.
inline const Vec3 kOpeningView{7.4f, 0, -0.6f};
inline constexpr float kOpeningDistance = 33;
inline const Vec3 kFirstCash{6.8f, 0, -2.6f};
inline const Vec3 kDonutSpawn{-2.5f, 0, -9.3f};
inline const Vec3 kPizzaSpawn{-19, 0, -9.3f};

// The kitchens. The first machine of each list is the first to be built.
/// Between the middles of two machines side by side.
inline constexpr float kMachineSpacing = 4.8f;
inline const std::array<Vec3, 3> kDonutMachines{{{10.2f, 0, 23.8f}, {15, 0, 23.8f}, {5.4f, 0, 23.8f}}};
inline const std::array<Vec3, 2> kPizzaMachines{{{-10.3f, 0, 23.8f}, {-5.5f, 0, 23.8f}}};
inline const Vec3 kDonutCounter{10.5f, 0, kKitchenEdge};
inline const Vec3 kTakeAwayCounter{3.4f, 0, kKitchenEdge};
inline const Vec3 kPizzaCounter{-10, 0, kKitchenEdge};
inline const Vec3 kDonutBin{18.5f, 0, 17.2f};
inline const Vec3 kPizzaBin{-15.5f, 0, 17.2f};
inline const Vec3 kPackingTable{24, 0, 23.8f};
inline const Vec3 kWindow{31.2f, 0, 19.8f};

// Where people stand, from the thing's own origin.
inline const Vec3 kAtMachine{0.9f, 0, -2.1f};
inline const Vec3 kAtTill{0, 0, 2};
inline const Vec3 kAtPan{2.2f, 0, 1.85f};
inline const Vec3 kAtBin{0, 0, -1.1f};
inline const Vec3 kFirstInLine{0, 0, -1.6f};
inline const Vec3 kNextInLine{0, 0, -1.5f};

/// Just south of the way into the donut kitchen, so that a rider's bulk order can be fetched from the machines in time.
inline const Vec3 kRiderSpot{7, 0, 12.8f};

// The work spots of the take-away and the drive-thru.
inline const Vec3 kShelfSpot = kTakeAwayCounter + Vec3{-1.75f, 0, 1.375f};
inline const Vec3 kPackingSpot = kPackingTable + Vec3{-2.4f, 0, -2};
inline const Vec3 kBoxPickUpSpot = kPackingTable + Vec3{2.4f, 0, -2};
inline const Vec3 kWindowTraySpot = kWindow + Vec3{-1.65f, 0, 1.45f};

// The sizes of the spots that items pass through, as (x, z). The staff spread out over them, so where all five wait
// together there is room for each head to show whole.
inline const Vec2 kMachineSpotSize{4, 2.4f};
/// Where the player sells.
inline const Vec2 kCounterSpotSize{1.7f, 1.5f};
inline const Vec2 kPanSpotSize{2.4f, 2.3f};
inline const Vec2 kShelfSize{2.3f, 1.45f};
/// Around the bin's middle.
inline const Vec2 kBinSpotSize{3.6f, 3.4f};
inline const Vec2 kPackingSpotSize{3.2f, 2.3f};
inline const Vec2 kWindowTraySize{2.4f, 2.1f};

// Where the player pays for a thing, from its origin, unless it is on it.
inline const Vec3 kPadInFront{0, 0, -2};
inline const Vec3 kPadBehind{0, 0, 1.6f};
inline const Vec3 kPadBeforeDoor{0, 0, -2.6f};
// The pads of the rooms that are paid for from outside.
inline const Vec3 kToiletsPad{-17.5f, 0, 12.25f};
inline const Vec3 kPizzaWingPad{-4, 0, 12.25f};

// The money piles. A table's lies at `kBesideTable` from it.
inline const Vec3 kDonutPile{14.3f, 0, 16.7f};
inline const Vec3 kTakeAwayPile{6.95f, 0, 15.6f};
inline const Vec3 kPizzaPile{-6.2f, 0, 16.7f};
inline const Vec3 kDriveThruPile{28.6f, 0, 17};
inline const Vec3 kBesideTable{3, 0, -0.4f};

// The dining rooms.
inline const Vec3 kTableA{15.5f, 0, 13}, kTableB{15.5f, 0, 8.5f}, kTableC{15.5f, 0, 4}, kTableD{21.5f, 0, 13};
inline const Vec3 kBigTableA{21.5f, 0, 8.5f}, kBigTableB{21.5f, 0, 4};
inline const Vec3 kSofa{27.5f, 0, 13}, kDeluxeTable{27.5f, 0, 8.5f};
inline const std::array<Vec3, 4> kPizzaTables{{{-6, 0, 7.6f}, {-17, 0, 7.6f}, {-6, 0, 3}, {-17, 0, 3}}};

// The washroom. The second stall is bought on its own.
inline const std::array<Vec3, 2> kToiletStalls{{kToilets.Centre() + Vec3{-4, 0, 4.1f}, {-27.5f, 0, 23.6f}}};

// Off the main routes.
inline const std::array<Vec3, 4> kPowerUpPads{{{2.2f, 0, 2.4f}, {5.8f, 0, 2.4f}, {2.2f, 0, 6}, {5.8f, 0, 6}}};
inline const Vec3 kVault{7, 0, 9.6f};
inline const Vec3 kRobotHome{22, 0, 17.3f};
inline const Vec3 kMascot{12.9f, 0, -5.9f};

}  // namespace floorplan

}  // namespace brumvale
