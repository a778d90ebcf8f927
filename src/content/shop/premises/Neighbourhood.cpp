/*
 * Surrounds the shop with lawns, rows of plants, a lane of houses and a park. Nearly all the
 * greenery comes from one planting routine that walks a grid and lets hashed positions choose each
 * plant, its shift, turn and size, so the scenery is the same in every game. Everything goes into
 * one lasting zone but the orchard, which has its own and gives way to the drive-thru.
 */
#include "content/models/Street.h"
#include "content/models/Town.h"
#include "content/shop/Shop.h"
#include "content/shop/premises/Floors.h"
#include "content/shop/premises/Walls.h"
#include "content/shop/premises/Zones.h"

namespace brumvale {
namespace {

using floorplan::Plot;

/// Further than any window shape can see.
constexpr float kHorizon = 120;

/// Fills a plot with one plant to a cell, each a little out of line. `trees` is their share of the plants.
void Plant(const Zone& zone, const Plot& plot, float spacing, float trees) {
    // Both ends are included, so a plot without depth gives a single row. From x = 34 to 48 with a
    // spacing of 2.2 that is seven plants, the last at 47.2. The spacing must be above zero or the
    // loop never ends.
    for (float z = plot.min.y; z <= plot.max.y; z += spacing) {
        for (float x = plot.min.x; x <= plot.max.x; x += spacing) {
            // Taken from the position in the world and not from a count within the plot, so two
            // plots do not start with the same plants.
            const int column = static_cast<int>(x * 3), row = static_cast<int>(z * 3);
            const float chance = Scatter(column, row), other = Scatter(row, column + 1);
            const int kind = static_cast<int>(Scatter(column + 7, row) * 4);
            // Moves a plant by at most a fifth of the spacing along each axis, so neighbours in a
            // row stay at least 0.6 of it apart.
            const Vec3 at = Vec3(x, 0, z) + Vec3(other - 0.5f, 0, Scatter(column, row + 5) - 0.5f) * (spacing * 0.4f);
            // What is not trees is split evenly between bushes and flowers. A share of 0.7 gives
            // trees below 0.7, bushes below 0.85 and flowers above; 0 gives no trees and 1 nothing
            // else.
            const MeshPtr& plant = chance < trees             ? Shared(models::Tree, kind)
                                   : chance < (1 + trees) / 2 ? Shared(models::Bush, kind % 2)
                                                              : Shared(models::Flowers, kind);
            zone.Put(plant, at, 70 * other).SetLocalScale(0.95f + 0.35f * other);
        }
    }
}

void AddLawns(const Zone& zone) {
    const float west = floorplan::kToilets.min.x, east = floorplan::kDonutWing.max.x,
                north = floorplan::kDonutWing.max.y;
    // The four lawns meet the shop on three sides and leave a strip free to its south, down to z =
    // -22.5.
    zone.Lay(Lawn({{-kHorizon, north}, {kHorizon, kHorizon}}));
    zone.Lay(Lawn({{-kHorizon, -7}, {west, north}}));
    zone.Lay(Lawn({{east, -12}, {kHorizon, north}}));
    zone.Lay(Lawn({{-kHorizon, -kHorizon}, {kHorizon, -22.5f}}));
}

/// A lane of houses behind the shop.
void AddNorth(const Zone& zone) {
    Plant(zone, {{-34, 28.6f}, {31, 28.6f}}, 4.3f, 0.8f);
    Plant(zone, {{-33, 31.3f}, {31, 31.3f}}, 2.6f, 0);
    zone.Lay(Pavement({{-70, 34}, {80, 35.6f}}));
    for (int i = 0; i < 9; ++i) {
        // Nine plots, 12 apart, from x = -46 to 50. The tree's kind runs one ahead of the house's.
        const float x = 12.0f * i - 46;
        zone.Put(Shared(models::House, i % 4), {x, 0, 40.6f});
        zone.Put(Shared(models::Tree, (i + 1) % 4), {x + 6, 0, 38.5f});
        zone.Put(Shared(models::Bush, 1), {x - 2.4f, 0, 37});
        zone.Put(Shared(models::Flowers, i % 4), {x + 2.2f, 0, 37});
        // The path to the door begins at 35.6, where the pavement ends.
        zone.Lay(Patch({{x - 0.8f, 35.6f}, {x + 0.8f, 37.6f}}, palette::kPeach));
    }
    Plant(zone, {{-40, 47}, {66, 54}}, 6.5f, 1);
}

void AddPark(const Zone& zone) {
    Plant(zone, {{-35, -5}, {-35, 26}}, 2.4f, 0);
    zone.Lay(Courses({{-39, -7}, {-37, 34}}, palette::kPeach, {1, 1}, 0.4f));
    zone.Put(Shared(models::Pond), {-45, 0, 12});
    for (const float z : {4.0f, 19.0f}) {
        zone.Put(Shared(models::Bench), {-39.8f, 0, z}, 270);
        zone.Put(Shared(models::StreetLamp), {-39.6f, 0, z + 2.2f});
    }
    Plant(zone, {{-58, -4}, {-42, 6}}, 4, 0.5f);
    Plant(zone, {{-58, 18}, {-42, 30}}, 4, 0.6f);
}

/// Grows where the drive-thru's road will be.
void AddOrchard(Object& premises, const Area& driveThru) {
    const Zone orchard(premises, "Orchard");
    driveThru.Removes(orchard.Root());
    Plant(orchard, {{33.8f, -6}, {33.8f, 30}}, 2.3f, 0);
    Plant(orchard, {{37.2f, -6}, {47, 4}}, 4.2f, 0.7f);
    orchard.Put(Shared(models::Pond), {39.5f, 0, 10.5f}, 90);
    Plant(orchard, {{45.5f, 7}, {45.5f, 15}}, 3.8f, 0.8f);
    Plant(orchard, {{37.2f, 18}, {47, 31}}, 4.2f, 0.7f);
}

}  // namespace

void BuildNeighbourhood(const Shop& shop, Object& premises) {
    const Zone zone(premises, "Neighbourhood");
    AddLawns(zone);
    AddNorth(zone);
    AddPark(zone);
    AddOrchard(premises, shop[AreaId::DriveThru]);
    Plant(zone, {{34, -10.3f}, {48, -10.3f}}, 2.2f, 0);
    Plant(zone, {{50.5f, -9}, {66, 33}}, 4.6f, 0.7f);
    // The row may stray by 0.52 at most, so it stays south of the lawn's edge at -22.5.
    Plant(zone, {{-48, -23.8f}, {58, -23.8f}}, 2.6f, 0);
    Plant(zone, {{-44, -33}, {58, -27.5f}}, 5, 0.7f);
}

}  // namespace brumvale
