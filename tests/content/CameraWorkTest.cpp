#include "content/shop/Floorplan.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ThirdPersonController.h"
#include "game/core/GameManager.h"
#include "game/floor/PlayerController.h"
#include "game/floor/desk/BackOfficeVisit.h"
#include "game/meta/SkinTrigger.h"
#include "support/GameFixture.h"

namespace brumvale {
namespace {

using namespace floorplan;

/// A blend moves the view a little each frame; a cut moves it many units at once.
constexpr float kMostInAFrame = 1.5f;
constexpr int kStepsThroughADoor = 150;

class CameraWork : public GameFixture {
protected:
    static Object& Player() { return Carrier().Owner(); }
    /// How far the view is from the player, which a change of zoom changes.
    static float Zoom() { return glm::distance(Camera::Current().Position(), Player().Position()); }

    /// Puts the player at `place` and waits for the view to settle there.
    void StartAt(const Vec3& place) {
        StandAt(place);
        Advance(2);
        least_ = most_ = Zoom();
        largestStep_ = 0;
    }

    /// Moves the player by `way` over a number of frames, watching the zoom.
    void Walk(const Vec3& way, int steps = kStepsThroughADoor) {
        for (int step = 0; step < steps; ++step) {
            const float before = Zoom();
            Player().Get<CharacterController>()->Move(way / static_cast<float>(steps));
            Step();
            largestStep_ = std::max(largestStep_, std::abs(Zoom() - before));
            least_ = std::min(least_, Zoom());
            most_ = std::max(most_, Zoom());
        }
    }

    float least_ = 0;
    float most_ = 0;
    float largestStep_ = 0;
};

TEST_F(CameraWork, OpensOnTheGateAndTheFirstCashAndGlidesToThePlayerWhenHeSetsOff) {
    Launch();
    const Camera& camera = Camera::Current();
    for (const Vec3& place : {kMainGate, kFirstCash, kPlayerStart}) EXPECT_TRUE(camera.IsOnScreen(place));
    // The street is a strip along the bottom of the screen, not a third of it.
    const Ray low = camera.ScreenRay({camera.ViewportSize().x / 2, camera.ViewportSize().y / 5});
    EXPECT_GT(low.At(-low.origin.y / low.direction.y).z, kPavement.max.y);

    Player().Get<ThirdPersonController>()->inputSource = [] { return Vec2(1, 0); };
    float largestStep = 0;
    for (int frame = 0; frame < 100; ++frame) {
        const Vec3 before = camera.Position();
        Step();
        largestStep = std::max(largestStep, glm::distance(camera.Position(), before));
    }
    EXPECT_LT(largestStep, kMostInAFrame);
    EXPECT_EQ(CameraDirector::Current().Shown()->follow.Get(), &Player());
}

TEST_F(CameraWork, TheZoomGlidesInAndOutOfTheSideRooms) {
    BuyUpTo(AreaId::BackOffice);
    Launch();
    const auto doorOf = [](const Plot& room) { return Vec3{room.Centre().x, 0, room.max.y}; };
    for (const Plot& room : {kHrRoom, kOffice}) {
        StartAt(doorOf(room) + kForward * 2.5f);
        Walk(-kForward * 5.0f);
        Walk(kForward * 5.0f);
        EXPECT_LT(largestStep_, kMostInAFrame);
    }

    // A visit keeps the player in until he leaves.
    auto& visit = First<BackOfficeVisit>();
    StartAt(kBackOfficeDoor + kForward * 2.0f);
    Walk(-kForward * 5.0f);
    ASSERT_TRUE(visit.IsUnderWay());
    visit.Leave();
    Walk({});
    EXPECT_GT(most_ - least_, 2) << "the back office has a view of its own";
    EXPECT_LT(largestStep_, kMostInAFrame);

    SkinTrigger& skinRoom = *GameManager::instance->skinTrigger;
    StartAt(doorOf(kSkinRoom) + kForward * 2.5f);
    // Round the curtain that hides the stand.
    Walk(-kForward * 5.0f);
    Walk(-kRight * 0.8f);
    Walk(-kForward * 2.5f);
    const Vec3 toTheStand = skinRoom.Owner().Position() - Player().Position();
    Walk({toTheStand.x, 0, toTheStand.z});
    Walk({});  // The room takes him onto the stand.
    ASSERT_TRUE(skinRoom.IsOpened());
    skinRoom.CloseSkinChange();
    Walk(kForward * 5.0f);
    EXPECT_GT(most_ - least_, 10) << "the skin room is seen close up";
    EXPECT_LT(largestStep_, kMostInAFrame);
}

}  // namespace
}  // namespace brumvale
