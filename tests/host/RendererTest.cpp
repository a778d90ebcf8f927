/*
 * Renders small scenes offscreen and compares the colours of single pixels, found by projecting
 * world points through the current camera. Each test spawns its objects and camera and steps the
 * engine before it draws. Colours are compared with some tolerance, and shadows by how much darker
 * they are.
 */
#include <algorithm>

#include "engine/camera/CameraRig.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SunView.h"
#include "host/render/Offscreen.h"
#include "support/EngineFixture.h"
#include "support/TestMeshes.h"

namespace brumvale {
namespace {

// One second beyond the settling time, so that advancing by it is sure to pass the limit.
constexpr float kSettled = MeshRenderer::kSecondsToSettle + 1;

constexpr Material kMatt{.name = "Matt", .gloss = 0};
// Unlit, so the colour on screen depends only on the mark's own colour, its opacity and what lies
// beneath.
constexpr Material kMark{.name = "Mark", .unlit = true, .transparent = true};

using RendererTest = EngineFixture;

TEST_F(RendererTest, DrawsTrueColoursShadowsMirroredThingsAndMarksAtEitherQuality) {
    constexpr int kSide = 160;
    constexpr Color kFloor = Rgb(0xc8c8c8);
    const Vec3 shaded{-5, 0, 0};
    // Placed from the shaded point straight towards the sun, so the roof's shadow falls on that
    // point.
    const Vec3 roof = shaded + kToSun * 6.0f;
    const Vec3 mark{4, 0.02f, 0};
    Spawn("Floor").Add<MeshRenderer>(FlatSquare(100), kMatt, kFloor);
    // The negative scale mirrors the square, which reverses the winding of its triangles; it must
    // still be drawn.
    Spawn("Roof", roof).Add<MeshRenderer>(FlatSquare(2), kMatt, Rgb(0xc80000)).Owner().SetLocalScale({-1, 1, 1});
    Spawn("Mark", mark).Add<MeshRenderer>(FlatSquare(2), kMark, Rgb(0x0000c8, 0.5f));
    AddCamera(Scene::Root(), "Camera");
    Step();

    for (const Quality quality : {Quality::Low, Quality::High}) {
        const auto pixels = Offscreen(kSide, kSide, quality).Capture();
        const auto colorAt = [&](const Vec3& point) {
            const glm::ivec2 pixel = Camera::Current().WorldToScreen(point);
            return Vec3(pixels.at(pixel.y * kSide + pixel.x));
        };
        EXPECT_LT(glm::distance(colorAt({0, 0, -4}), Vec3(200)), 8);
        EXPECT_LT(glm::distance(colorAt(roof), Vec3(200, 0, 0)), 8);
        // Half of the mark over half of the floor: red and green give 0.5 * 0 + 0.5 * 200 = 100,
        // blue gives 0.5 * 200 + 0.5 * 200 = 200.
        EXPECT_LT(glm::distance(colorAt(mark), Vec3(100, 100, 200)), 8);
        EXPECT_LT(colorAt(shaded).r, 175);
    }
}

// Without smoothing, a slanted edge between two flat colours is a stair of pixels of one or the other.
TEST_F(RendererTest, TheLowQualitySmoothsASlantedEdgeAndKeepsFlatColours) {
    constexpr int kSide = 160;
    constexpr Material kFlat{.name = "Flat", .unlit = true};
    Spawn("Floor").Add<MeshRenderer>(FlatSquare(100), kFlat, Rgb(0xffffff));
    Object& square = Spawn("Square", {0, 0.05f, 0});
    square.Add<MeshRenderer>(FlatSquare(4), kFlat, Rgb(0x000000));
    // Turned so that the edges cross the pixel rows at a slant instead of running along them.
    square.SetRotation(glm::angleAxis(glm::radians(20.0f), kUp));
    AddCamera(Scene::Root(), "Camera");
    Step();

    Offscreen screen(kSide, kSide, Quality::Low);
    screen.Draw();  // The filter joins once there is a world.
    const auto pixels = screen.Capture();
    const auto redAt = [&](const Vec3& point) {
        const glm::ivec2 pixel = Camera::Current().WorldToScreen(point);
        return static_cast<int>(pixels.at(pixel.y * kSide + pixel.x).r);
    };
    EXPECT_GT(redAt({0, 0, 4}), 250);
    EXPECT_LT(redAt({0, 0, 0}), 5);
    // Counts reds from 41 to 214, well away from the black square and the white floor.
    const auto between = std::ranges::count_if(pixels, [](const PackedColor& pixel) {
        constexpr int kBlend = 40;
        return pixel.r > kBlend && pixel.r < 255 - kBlend;
    });
    // Unsmoothed, none would be.
    EXPECT_GT(between, 30);
}

TEST_F(RendererTest, AShadowThatIsKeptGoesWithWhatCastIt) {
    constexpr int kSide = 160;
    const Vec3 shaded{0, 0, -4};
    Spawn("Floor").Add<MeshRenderer>(FlatSquare(100), kMatt, Rgb(0xc8c8c8));
    Object& roof = Spawn("Roof", shaded + kToSun * 6.0f);
    roof.Add<MeshRenderer>(FlatSquare(2), kMatt);
    AddCamera(Scene::Root(), "Camera");
    Step();

    Offscreen screen(kSide, kSide, Quality::Low);
    // Takes a new picture at each call, so a reading shows the scene as it is then.
    const auto redAt = [&](const Vec3& point) {
        const glm::ivec2 pixel = Camera::Current().WorldToScreen(point);
        return static_cast<int>(screen.Capture().at(pixel.y * kSide + pixel.x).r);
    };
    // A lit spot beside the shadow serves as the measure, so no fixed brightness is needed.
    const int lit = redAt(shaded + Vec3(3, 0, 0));
    Advance(kSettled);
    EXPECT_LT(redAt(shaded), lit - 25);
    // One more frame in between, to see that the shadow lasts from one drawing to the next.
    screen.Draw();
    EXPECT_LT(redAt(shaded), lit - 25);

    // Moves the roof after it has settled; its old shadow must not stay behind on the floor.
    roof.SetPosition(roof.Position() + Vec3(8, 0, 0));
    Step();
    EXPECT_NEAR(redAt(shaded), lit, 4);
}

}  // namespace
}  // namespace brumvale
