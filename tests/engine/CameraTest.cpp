/*
 * Sets up virtual cameras or a following rig, steps the engine, and reads the result from the one
 * real camera. Changes of priority, position or life show up after a step, so each check steps
 * first. The last test compares the camera's ways of converting between world and screen with each
 * other.
 */
#include "engine/camera/CameraDirector.h"
#include "engine/camera/CameraRig.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

class CameraTest : public EngineFixture {
protected:
    static VirtualCamera& CameraAt(float x, int priority) {
        return Spawn("Camera", {x, 0, 0}).Add<VirtualCamera>(priority);
    }
    static float ViewX() { return Camera::Current().Position().x; }

    VirtualCamera* ShownNext() {
        // The director chooses during the step, so reading it without one would give the previous
        // choice.
        Step();
        return CameraDirector::Current().Shown();
    }
};

TEST_F(CameraTest, TheHighestLivePriorityIsShownAndTheLatestClaimWinsATie) {
    auto& player = CameraAt(0, 20);
    auto& other = CameraAt(1, 0);
    EXPECT_EQ(ShownNext(), &player);

    other.SetPriority(20);
    EXPECT_EQ(ShownNext(), &other);
    // The priority is 20 already, but setting it again counts as a fresh claim and wins the tie.
    player.SetPriority(20);
    EXPECT_EQ(ShownNext(), &player);

    other.Owner().SetActive(false);
    // A higher priority doesn't help while the object is inactive, but it is kept and counts on
    // the object's return.
    other.SetPriority(30);
    EXPECT_EQ(ShownNext(), &player);
    other.Owner().SetActive(true);
    EXPECT_EQ(ShownNext(), &other);

    other.Owner().Destroy();
    Step();
    EXPECT_EQ(ShownNext(), &player);
}

TEST_F(CameraTest, CutsToTheFirstCameraAndBlendsWithoutAJumpEvenWhenTurnedBack) {
    auto& home = CameraAt(10, 1);
    auto& away = CameraAt(20, 0);
    Step();
    EXPECT_EQ(ViewX(), 10);

    away.SetPriority(2);
    Advance(0.5f);
    // Halfway through the blend from 10 to 20.
    EXPECT_NEAR(ViewX(), 15, 0.01);

    home.SetPriority(3);
    Step();
    // The blend back starts from the view's present place at 15, not from the camera at 20 that it
    // never reached.
    EXPECT_NEAR(ViewX(), 15, 0.05);
    Advance(1);
    EXPECT_EQ(ViewX(), 10);
}

TEST_F(CameraTest, ARigTrailsItsTargetAndStaysWhenTheTargetDies) {
    Object& target = Spawn("Target", {50, 0, 50});
    AddCamera(Scene::Root(), "Camera", {}, {.aimHeight = 0}).follow = target;
    const auto offCenter = [&] {
        // The middle of a view of 540 by 960 pixels.
        return glm::distance(Vec2(Camera::Current().WorldToScreen(target.Position())), {270, 480});
    };
    Step();
    EXPECT_LT(offCenter(), 0.1);

    target.SetPosition({55, 0, 50});
    Step();
    // The target has jumped and the rig lags behind, so for a moment the target is well off the
    // middle.
    EXPECT_GT(offCenter(), 100);
    Advance(2);
    EXPECT_LT(offCenter(), 0.1);

    const float x = ViewX();
    target.Destroy();
    Advance(1);
    EXPECT_NEAR(ViewX(), x, 0.001);
}

TEST_F(CameraTest, ScreenPointsRaysAndTheMatrixAgreeInAnyWindow) {
    AddCamera(Scene::Root(), "Camera", {}, {.yaw = 0, .aimHeight = 0});
    Step();
    const Camera& camera = Camera::Current();
    const Vec3 rightAndFar{6, 0, 3};

    for (const Vec2& size : {Vec2(540, 960), Vec2(400, 1100), Vec2(1920, 1080), Vec2(3000, 600)}) {
        SCOPED_TRACE(size.x);
        Camera::Current().SetViewportSize(size);
        const Vec2 pixel = camera.WorldToScreen(rightAndFar);
        // With a yaw of 0, a point to the right and farther off lies in the half where both pixel
        // coordinates are larger.
        EXPECT_TRUE(glm::all(glm::greaterThan(pixel, size / 2.0f)));
        EXPECT_TRUE(camera.IsOnScreen(rightAndFar));
        // A point behind the camera, which a projection without a check of depth could mirror into
        // view.
        EXPECT_FALSE(camera.IsOnScreen(camera.Position() - camera.Forward()));

        const Vec4 clip = camera.ViewProjection() * Vec4(rightAndFar, 1);
        // Dividing by w gives -1 to 1, which is moved to 0 to 1 and scaled to pixels.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * size, pixel), 0.1);
        const Ray ray = camera.ScreenRay(pixel);
        // Going along the ray for the point's own distance must end at the point.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, rightAndFar)), rightAndFar), 0.01);
    }
}

}  // namespace
}  // namespace brumvale
