/*
 * Turns pairs of floor points into walls and fences, each with a mesh to see and a block to stop
 * walkers. Long pieces are modelled along x around their own middle and then turned by `Heading`,
 * so a run has to follow one axis exactly. The block is made from the same two points, for which
 * `from` has to be the western or southern one.
 */
#include "content/shop/premises/Walls.h"

#include <cmath>

#include "content/models/Street.h"
#include "content/shop/premises/Floors.h"

namespace brumvale {
namespace {

using namespace palette;

Vec3 OnFloor(Vec2 point) {
    return {point.x, 0, point.y};
}

/// Turns a model that runs along x so that its front faces south or west, where the camera is.
float Heading(Vec2 from, Vec2 to) {
    return from.x == to.x ? 90 : 0;
}

void Block(const Zone& zone, Vec2 from, Vec2 to) {
    // Half the thickness on every side turns a line without depth into a strip: (0, 0) to (6, 0)
    // becomes (-0.2, -0.2) to (6.2, 0.2).
    zone.Block({from - kWallThickness / 2, to + kWallThickness / 2});
}

/// Repeats a piece that is 2 long, stretched a little to fit.
void AddRun(const Zone& zone, const MeshPtr& piece, float heightScale, Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to), count = std::round(length / 2);
    // A run of 7 gets round(3.5) = 4 pieces, each scaled to 0.875 of its length. Starting at 0.5
    // puts each in the middle of its share. A run shorter than 1 gets no piece, but is still
    // blocked.
    for (float i = 0.5f; i < count; ++i) {
        zone.Put(piece, OnFloor(Lerp(from, to, i / count)), Heading(from, to))
            .SetLocalScale({length / count / 2, heightScale, 1});
    }
    Block(zone, from, to);
}

}  // namespace

void AddLowWall(const Zone& zone, Vec2 from, Vec2 to, const Paint& paint) {
    const float length = glm::distance(from, to), panels = std::max(1.0f, std::round(length / 1.5f));
    const float step = length / panels;
    Model m;
    m.Box(paint.wall, {length, kLowWall - 0.1f, kWallThickness})
        .Box(paint.skirting, {length, 0.2f, kWallThickness + 0.08f});
    m.Rounded(kWhite, {length, 0.14f, kWallThickness + 0.16f}, 0.05f, {0, kLowWall - 0.14f, 0});
    // This is the westernmost panel, and `Repeat` sets the others beside it. A wall 10 long has 7
    // of them, about 1.43 apart, the first at about -4.29 from the middle.
    m.Panel(paint.wall.Lighter(0.35f), {step - 0.35f, 0.3f}, {(step - length) / 2, 0.47f, -kWallThickness / 2 - kCoat});
    m.Repeat(static_cast<int>(panels), kRight * step);
    zone.Put(Bake(m), OnFloor((from + to) / 2.0f), Heading(from, to));
    Block(zone, from, to);
}

void AddLowWall(const Zone& zone, Vec2 from, Vec2 to, const Paint& paint, const Vec3& middle, float width) {
    // The extra 0.3 is half a post. With a `width` of 3 the posts stand 1.8 from the middle and
    // their faces 1.5, so the full 3 stays open. `middle` has to lie on the wall's line.
    const Vec2 centre{middle.x, middle.z}, half = glm::normalize(to - from) * (width / 2 + 0.3f);
    AddLowWall(zone, from, centre - half, paint);
    AddLowWall(zone, centre + half, to, paint);
    for (const Vec2& jamb : {centre - half, centre + half}) AddPost(zone, jamb, paint);
}

void AddBackWall(const Zone& zone, const floorplan::Plot& plot, const Paint& paint) {
    constexpr float kHeight = 4, kTiled = 1.5f;
    const float length = plot.Size().x, face = -kWallThickness / 2;
    Model m;
    m.Box(paint.wall, {length, kHeight, kWallThickness}).Fade(paint.wall.Lighter(0.2f));
    m.Add(Tiles({{-length / 2, 0}, {length / 2, kTiled}}, kWhite, paint.tiles, 0.5f), {0, 0, face - kCoat}).Turn(-90);
    m.Box(paint.skirting, {length + 0.02f, 0.14f, kWallThickness + 0.12f}).Repeat(2, kUp * kTiled);
    m.Rounded(kWhite, {length + 0.1f, 0.25f, kWallThickness + 0.35f}, 0.08f, kUp * kHeight);
    // `face` is negative, so this moves the wall 0.2 north, and its face lands on the plot's edge
    // without taking room from the floor.
    const float z = plot.max.y - face;
    zone.Put(Bake(m), {plot.Centre().x, 0, z});
    Block(zone, {plot.min.x, z}, {plot.max.x, z});
}

void AddRoofSign(const Zone& zone, const MeshPtr& sign, float x) {
    constexpr float kLift = 2.5f;
    const Vec3 foot{x, 0, floorplan::kDonutWing.max.y + 1};
    zone.Put(Bake(Model().Cylinder(kWhite, 0.25f, kLift)), foot);
    zone.Put(sign, foot + kUp * kLift);
}

void AddPost(const Zone& zone, Vec2 at, const Paint& paint) {
    Model m;
    m.Box(kWhite, {0.6f, kLowWall + 0.15f, 0.6f}).Box(paint.skirting, {0.68f, 0.24f, 0.68f});
    m.Box(kWhite, {0.74f, 0.1f, 0.74f}, kUp * (kLowWall + 0.1f))
        .Sphere(paint.skirting, 0.22f, kUp * (kLowWall + 0.38f), 8);
    zone.PutSolid(Bake(m), OnFloor(at), Vec2(0.6f));
}

void AddFence(const Zone& zone, Vec2 from, Vec2 to) {
    // Lowered, so that it hides no price on the floor behind it.
    AddRun(zone, Shared(models::Fence), 0.72f, from, to);
}

void AddRoadblock(const Zone& zone, Vec2 from, Vec2 to) {
    AddRun(zone, Shared(models::Barrier), 1, from, to);
}

}  // namespace brumvale
