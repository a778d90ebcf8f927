/*
 * Puts flat squares before a camera, builds the draw list and counts the triangles in its parts.
 * Those parts are what is seen, the shadows of things that move, and the shadows and merged
 * triangles of things that have stood still long enough to be kept. Version numbers tell whether a
 * kept part was rebuilt. The list changes only on a build, so each change to the scene is followed
 * by one before the checks.
 */
#include <algorithm>

#include "engine/camera/CameraRig.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "support/EngineFixture.h"
#include "support/TestMeshes.h"

namespace brumvale {
namespace {

// A second beyond the limit, so that rounding in the frame times can't leave something unsettled.
constexpr float kSettled = MeshRenderer::kSecondsToSettle + 1;

constexpr Material kSolid{.name = "Solid"};
constexpr Material kGlass{.name = "Glass", .transparent = true};

class DrawListTest : public EngineFixture {
protected:
    DrawListTest() {
        AddCamera(Scene::Root(), "Camera");
        // Lets the camera take its place before any list is built.
        Step();
    }

    static MeshRenderer& Put(const Vec3& at, const MeshPtr& mesh = FlatSquare(), const Material& material = kSolid) {
        return Spawn("Square", at).Add<MeshRenderer>(mesh, material);
    }

    int SquaresSeen() {
        list.Build({512, 1024});
        // A flat square is two triangles. Several tests call this just for the build and ignore
        // the count.
        return list.Main().TriangleCount() / 2;
    }

    DrawList list;
};

TEST_F(DrawListTest, HoldsOnlyWhatIsLiveAndInView) {
    Put({0, 0, 0}).SetEnabled(false);
    Put({0, 0, 0}).Owner().SetLocalScale(0);
    Put({0, 0, 0}).Owner().Destroy();
    // Twice as far from the origin as the camera, and so outside its view.
    Put(Camera::Current().Position() * 2.0f);
    auto& far = Put({60, 0, 0});
    Step();
    EXPECT_EQ(SquaresSeen(), 0);

    // The centre stays at x = 60, out of view; it is the larger extent of the mesh that brings it
    // in.
    far.SetMesh(FlatSquare(200));
    EXPECT_EQ(SquaresSeen(), 1);
    far.Owner().SetPosition({400, 0, 0});
    EXPECT_EQ(SquaresSeen(), 0);

    Put({0, 0, 0});
    Scene::Current().Load([](Object&) {});
    EXPECT_EQ(SquaresSeen(), 0);
}

TEST_F(DrawListTest, SomethingOutOfViewStillCastsItsShadowIntoIt) {
    Put(kToSun * 24.0f);
    Put({200, 0, 0});
    EXPECT_EQ(SquaresSeen(), 0);
    // Two triangles are one square: the one towards the sun casts into view, the one 200 to the
    // side doesn't.
    EXPECT_EQ(list.Shadows().TriangleCount(), 2);
}

TEST_F(DrawListTest, WhatStandsStillKeepsItsShadowUntilItMovesOrGoes) {
    auto& square = Put({0, 0, 0});
    SquaresSeen();
    EXPECT_EQ(list.Shadows().TriangleCount(), 2);
    EXPECT_EQ(list.StillShadows().TriangleCount(), 0);

    Advance(kSettled);
    SquaresSeen();
    const auto settled = list.StillVersion();
    EXPECT_EQ(list.Shadows().TriangleCount(), 0);
    EXPECT_EQ(list.StillShadows().TriangleCount(), 2);
    Step();
    SquaresSeen();
    // A build with nothing changed must leave the version alone, or the kept shadows would be
    // drawn anew for nothing.
    EXPECT_EQ(list.StillVersion(), settled);

    square.Owner().SetPosition({1, 0, 0});
    // There is no step after the move, so the build itself has to notice it.
    SquaresSeen();
    EXPECT_NE(list.StillVersion(), settled);
    EXPECT_EQ(list.Shadows().TriangleCount(), 2);
    EXPECT_EQ(list.StillShadows().TriangleCount(), 0);

    Advance(kSettled);
    SquaresSeen();
    const auto resettled = list.StillVersion();
    square.SetEnabled(false);
    SquaresSeen();
    // Removal must change the version too, or the kept shadow would outlast the square.
    EXPECT_NE(list.StillVersion(), resettled);
    EXPECT_EQ(list.StillShadows().TriangleCount(), 0);
}

TEST_F(DrawListTest, MergedTrianglesOfWhatStandsStillAreKeptUntilOneOfThemMoves) {
    Put({0, 0, 0});
    auto& moved = Put({1, 0, 0});
    SquaresSeen();
    Advance(kSettled);
    EXPECT_EQ(SquaresSeen(), 2);
    const auto settled = list.Main().KeptVersion();
    // Two squares of two triangles with three indices each make 12.
    EXPECT_EQ(list.Main().KeptIndices().size(), 12u);
    EXPECT_TRUE(list.Main().MergedIndices().empty());
    Step();
    EXPECT_EQ(SquaresSeen(), 2);
    EXPECT_EQ(list.Main().KeptVersion(), settled);

    moved.Owner().SetPosition({2, 0, 0});
    EXPECT_EQ(SquaresSeen(), 2);
    EXPECT_NE(list.Main().KeptVersion(), settled);
    // The square that stayed keeps its 6 indices, while the moved one goes back to the part that
    // is merged on each build.
    EXPECT_EQ(list.Main().KeptIndices().size(), 6u);
    // Merged vertices are in world space: the square's centre is at 2 and its edge half a unit
    // before it.
    EXPECT_EQ(list.Main().MergedVertices().at(0).position.x, 2 - 0.5f);
}

/// A flat square of `side`, cut into `cuts` by `cuts` squares, with a speck lying on its middle.
MeshPtr FineSquareWithASpeck(float side, int cuts) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int row = 0; row <= cuts; ++row) {
        for (int column = 0; column <= cuts; ++column) {
            // There is one more row and column of vertices than of squares, and the subtraction
            // puts the middle at the origin.
            vertices.push_back({Vec3(column, 0, row) * side / float(cuts) - Vec3(side, 0, side) / 2.0f, kUp, Pack({})});
        }
    }
    for (int row = 0; row < cuts; ++row) {
        for (int column = 0; column < cuts; ++column) {
            // For 32 cuts a row has 33 vertices, so row 1 starts at vertex 33, and adding 33 gives
            // the vertex one row on.
            const auto corner = static_cast<std::uint32_t>(row * (cuts + 1) + column);
            const std::uint32_t next = corner + cuts + 1;
            // Both triangles are wound so that they face up, like their normals.
            indices.insert(indices.end(), {corner, next, next + 1, corner, next + 1, corner + 1});
        }
    }
    const auto speck = static_cast<std::uint32_t>(vertices.size());
    // The speck has vertices of its own, a hundredth above the square, and adds one triangle to
    // the total.
    for (const Vec3& at : {Vec3(0, 0.01f, 0), Vec3(0, 0.01f, 0.01f), Vec3(0.01f, 0.01f, 0)}) {
        vertices.push_back({at, kUp, Pack({})});
    }
    indices.insert(indices.end(), {speck, speck + 1, speck + 2});
    return MakeMesh(std::move(vertices), std::move(indices));
}

TEST_F(DrawListTest, WhatMovesCastsItsShadowFromACoarserCopyThatKeepsItsOutline) {
    constexpr int kCuts = 32;
    const MeshPtr fine = FineSquareWithASpeck(1, kCuts);
    const int triangles = fine->TriangleCount();
    Put({0, 0, 0}, fine);
    SquaresSeen();
    EXPECT_EQ(list.Main().TriangleCount(), triangles);
    // The fine mesh has 2 * 32 * 32 + 1 = 2049 triangles, so fewer than 512 may remain.
    EXPECT_LT(list.Shadows().TriangleCount(), triangles / 4);

    Advance(kSettled);
    SquaresSeen();
    EXPECT_EQ(list.StillShadows().TriangleCount(), triangles) << "a shadow that is drawn once keeps every triangle";

    // A small thing keeps the triangles of an eighth of its size; a big one only loses what is smaller than a hand.
    for (const auto& [side, kept] : {std::pair(1.0f, 2 * 8 * 8), std::pair(40.0f, 2 * kCuts * kCuts)}) {
        const MeshPtr coarse = CoarseCasters::Coarsen(*FineSquareWithASpeck(side, kCuts));
        // The big square keeps all 2048 of its own triangles and loses just the speck.
        EXPECT_EQ(coarse->TriangleCount(), kept) << side;
        const Vec3 lost = Vec3(side, 0, side) - coarse->LocalBounds().Size();
        EXPECT_LE(glm::max(lost.x, lost.z), glm::min(side / CoarseCasters::kCellsAcross, CoarseCasters::kLargestCell))
            << "the outline is kept to within a cell";
        // The speck gave the fine mesh a height of 0.01, so a height of 0 shows that it is gone.
        EXPECT_EQ(coarse->LocalBounds().Size().y, 0) << "nothing stands off the square";
    }
}

TEST_F(DrawListTest, RepeatedMeshesAreInstancedSingleOnesMergedAndTransparentOnesLast) {
    Put({0, 0, 0}, FlatSquare(), kGlass);
    const MeshPtr bill = FlatSquare();
    for (int i = 0; i < 500; ++i) {
        Put({0, 0, 0}, bill);
        // The default argument is evaluated at each call, so these squares don't share the mesh
        // held in bill.
        Put({0, 0, 0});
    }
    // One glass square, 500 with the shared mesh and 500 with their own.
    EXPECT_EQ(SquaresSeen(), 1001);

    const auto& batches = list.Main().Batches();
    // One batch for the shared mesh, one for the merged squares and one for the glass, which comes
    // last although it was put first.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].mesh, bill);
    EXPECT_EQ(batches[2].material, &kGlass);
}

TEST_F(DrawListTest, ParticlesBurstStreamAndEndWithTheirObject) {
    Object& emitter = Spawn();
    auto& particles = emitter.Add<ParticleSystem>(
        ParticleEffect{.mesh = FlatSquare(), .burst = 10, .rate = 25, .duration = 0.39f, .life = {1, 1}});
    Advance(0.8f);
    // 25 a second for 0.39 seconds is 9.75, which comes out as ten; with the burst that makes 20,
    // all still within their life of one second.
    EXPECT_EQ(SquaresSeen(), 20);
    Advance(0.7f);
    // The last particle is born by 0.39 and gone by 1.39, before the 1.5 seconds reached here.
    EXPECT_FALSE(particles.IsPlaying());

    particles.Play();
    Advance(0.2f);
    emitter.SetActive(false);
    EXPECT_FALSE(particles.IsPlaying());
}

}  // namespace
}  // namespace brumvale
