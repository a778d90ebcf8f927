#include "engine/camera/CameraRig.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "support/EngineFixture.h"
#include "support/TestMeshes.h"

namespace brumvale {
namespace {

constexpr float kSettled = MeshRenderer::kSecondsToSettle + 1;

constexpr Material kSolid{.name = "Solid"};
constexpr Material kGlass{.name = "Glass", .transparent = true};

class DrawListTest : public EngineFixture {
protected:
    DrawListTest() {
        AddCamera(Scene::Root(), "Camera");
        Step();
    }

    static MeshRenderer& Put(const Vec3& at, const MeshPtr& mesh = FlatSquare(), const Material& material = kSolid) {
        return Spawn("Square", at).Add<MeshRenderer>(mesh, material);
    }

    int SquaresSeen() {
        list.Build({512, 1024});
        return list.Main().TriangleCount() / 2;
    }

    DrawList list;
};

TEST_F(DrawListTest, HoldsOnlyWhatIsLiveAndInView) {
    Put({0, 0, 0}).SetEnabled(false);
    Put({0, 0, 0}).Owner().SetLocalScale(0);
    Put({0, 0, 0}).Owner().Destroy();
    Put(Camera::Current().Position() * 2.0f);
    auto& far = Put({60, 0, 0});
    Step();
    EXPECT_EQ(SquaresSeen(), 0);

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
    EXPECT_EQ(list.StillVersion(), settled);

    square.Owner().SetPosition({1, 0, 0});
    SquaresSeen();
    EXPECT_NE(list.StillVersion(), settled);
    EXPECT_EQ(list.Shadows().TriangleCount(), 2);
    EXPECT_EQ(list.StillShadows().TriangleCount(), 0);

    Advance(kSettled);
    SquaresSeen();
    const auto resettled = list.StillVersion();
    square.SetEnabled(false);
    SquaresSeen();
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
    EXPECT_EQ(list.Main().KeptIndices().size(), 12u);
    EXPECT_TRUE(list.Main().MergedIndices().empty());
    Step();
    EXPECT_EQ(SquaresSeen(), 2);
    EXPECT_EQ(list.Main().KeptVersion(), settled);

    moved.Owner().SetPosition({2, 0, 0});
    EXPECT_EQ(SquaresSeen(), 2);
    EXPECT_NE(list.Main().KeptVersion(), settled);
    EXPECT_EQ(list.Main().KeptIndices().size(), 6u);
    EXPECT_EQ(list.Main().MergedVertices().at(0).position.x, 2 - 0.5f);
}

TEST_F(DrawListTest, RepeatedMeshesAreInstancedSingleOnesMergedAndTransparentOnesLast) {
    Put({0, 0, 0}, FlatSquare(), kGlass);
    const MeshPtr bill = FlatSquare();
    for (int i = 0; i < 500; ++i) {
        Put({0, 0, 0}, bill);
        Put({0, 0, 0});
    }
    EXPECT_EQ(SquaresSeen(), 1001);

    const auto& batches = list.Main().Batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].mesh, bill);
    EXPECT_EQ(batches[2].material, &kGlass);
}

TEST_F(DrawListTest, ParticlesBurstStreamAndEndWithTheirObject) {
    Object& emitter = Spawn();
    auto& particles = emitter.Add<ParticleSystem>(
        ParticleEffect{.mesh = FlatSquare(), .burst = 10, .rate = 25, .duration = 0.39f, .life = {1, 1}});
    Advance(0.8f);
    EXPECT_EQ(SquaresSeen(), 20);
    Advance(0.7f);
    EXPECT_FALSE(particles.IsPlaying());

    particles.Play();
    Advance(0.2f);
    emitter.SetActive(false);
    EXPECT_FALSE(particles.IsPlaying());
}

}  // namespace
}  // namespace brumvale
