/*
 * Plays the back office, where a clerk is steered in place of the player, carries papers from the
 * printer to a desk and picks up the dollars the desk pays out. The fixture buys and launches the
 * shop and walks the player through the door, which starts the visit. Tests of steering and of
 * paying drag a finger across the floor, while those about papers put the clerk in place directly
 * to control the number of frames. Papers and dollar props are counted as objects in the scene,
 * money through Dollars.
 */
#include <utility>

#include "content/shop/Floorplan.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/floor/CameraPanningManager.h"
#include "game/floor/desk/BackOfficeVisit.h"
#include "game/floor/desk/Dollars.h"
#include "game/floor/desk/PaperPrinter.h"
#include "game/floor/desk/PlayerManager.h"
#include "game/floor/desk/UnlockDesk.h"
#include "game/floor/desk/workDesk.h"
#include "game/meta/UIManager.h"
#include "support/GameFixture.h"

namespace brumvale {
namespace {

class BackOfficeTest : public GameFixture {
protected:
    void SetUp() override {
        BuyUpTo(AreaId::BackOffice);
        Launch();
        WalkIn();
    }

    // Stops short of the door and waits, which is enough for the visit to begin. It also serves to
    // start a second visit after the first has been left.
    void WalkIn() {
        StandAt(floorplan::kBackOfficeDoor - kForward * 1.2f);
        Advance(1.5f);
    }

    static PlayerManager& Clerk() { return First<PlayerManager>(); }
    static workDesk& Desk() { return First<workDesk>(); }

    /// Holds a finger on a point of the floor.
    void RunTo(const Vec3& place, float seconds = 2) {
        // Projected anew on each call, so the finger keeps to the same point of the floor even if
        // the view moves during the run.
        const auto finger = [&] { return Vec2(Camera::Current().WorldToScreen(Flat(place))); };
        // The press lands on the clerk, so the drag that follows points from the clerk to the
        // place.
        Input::InjectPointerDown(Vec2(Camera::Current().WorldToScreen(Clerk().Owner().Position())));
        for (float time = 0; time < seconds; time += kFrame) {
            Input::InjectPointerMove(finger());
            Step();
        }
        Input::InjectPointerUp(finger());
        Step();
    }

    /// Stands the clerk just south of a piece of furniture, facing it.
    void Face(const Component& furniture, int frames) {
        Clerk().Owner().SetPosition(Flat(furniture.Owner().Position()) - kForward * 1.1f);
        Clerk().Owner().SetRotation(kNoRotation);
        Step(frames);
    }

    void StepAside() {
        Clerk().Owner().SetPosition(floorplan::kBackOffice.Centre());
        Step(2);
    }

    // The printer hands over one paper a frame, so the number of papers is also the number of
    // frames to stand there.
    void Deliver(int papers) {
        Face(First<PaperPrinter>(), papers);
        Face(Desk(), 2);
        StepAside();
    }

    static int Props() {
        int count = 0;
        // HasTag adds 1 for a tagged object and 0 for another.
        Scene::Top().Visit([&](const Object& object) { count += object.HasTag(Tags::Dollar); });
        return count;
    }
};

TEST_F(BackOfficeTest, TheClerkIsSteeredInPlaceOfThePlayerUntilTheButtonIsTapped) {
    const auto& visit = First<BackOfficeVisit>();
    const Object& player = visit.player->Owner();
    const Vec3 waiting = player.Position(), goal = floorplan::kBackOffice.Centre() + Vec3(1, 0, -2);
    CameraPanningManager::instance->ShowControls(true);
    Step();
    RunTo(goal);
    EXPECT_LT(glm::distance(Clerk().Owner().Position(), goal), 0.1f);
    EXPECT_EQ(player.Position(), waiting);

    // The hall lies beyond the door, and three seconds of running towards it must leave the clerk
    // on the office side.
    RunTo(floorplan::kHall.Centre(), 3);
    EXPECT_LT(Clerk().Owner().Position().z, floorplan::kBackOfficeDoor.z);

    const Vec3 left = Clerk().Owner().Position();
    Tap("Leave back office");
    Advance(1);
    EXPECT_EQ(Clerk().Owner().Position(), left);
    EXPECT_FALSE(visit.IsUnderWay());
    EXPECT_TRUE(visit.player->IsEnabled());
    EXPECT_TRUE(UIManager::instance->cf2Canvas->IsActive());

    WalkIn();
    EXPECT_TRUE(visit.IsUnderWay());
}

TEST_F(BackOfficeTest, PapersAreTakenOneAFrameUpToTwentyAndStackedOnTheDesk) {
    auto& printer = First<PaperPrinter>();
    // With no capacity the printer adds no paper, so the counts below change only by what the
    // clerk takes. The old value is put back for the long wait.
    const int capacity = std::exchange(printer.capacity, 0);
    Face(printer, 3);
    EXPECT_EQ(Clerk().CarriedPapers(), 3);
    Step(15);
    // The clerk has now stood here for 3 + 15 = 18 frames, taking one paper in each.
    EXPECT_EQ(printer.Owner().ChildCount(), 2);
    printer.capacity = capacity;
    Advance(30);
    EXPECT_EQ(Clerk().CarriedPapers(), 20);

    Face(Desk(), 40);
    EXPECT_EQ(Clerk().CarriedPapers(), 0);
    const Object& top = Desk().Owner();
    ASSERT_EQ(top.ChildCount(), 20);
    // Child 2 is the third paper; its height shows that the papers lie on top of each other and
    // not in one place.
    EXPECT_LT(glm::distance(top.Child(2).Position(), top.Position() + kUp * 0.58f), 0.001f);
}

TEST_F(BackOfficeTest, ADeskPaysForEveryLoadAndWorksNoFasterForBeingEnteredAgain) {
    // A visit with empty hands must not earn anything.
    Face(Desk(), 2);
    StepAside();
    Advance(6);
    EXPECT_EQ(Props(), 0);

    // Returns the time until the last paper is gone from the desk, giving up at 30 seconds. The
    // extra 1.5 seconds let the work end before the animation is checked, and are not part of the
    // result.
    const auto secondsToFinish = [&] {
        float seconds = 0;
        for (; Desk().Owner().ChildCount() > 0 && seconds < 30; seconds += kFrame) Step();
        Advance(1.5f);
        EXPECT_FALSE(Desk().female_anim->GetBool("work"));
        return seconds;
    };
    Deliver(4);
    const float firstLoad = secondsToFinish();
    const int earned = Props();
    EXPECT_GT(earned, 0);

    // Calls Work again and again with no papers there. If these calls left several rounds of work
    // running, the next four papers would be gone sooner than the first four.
    for (int i = 0; i < 5; ++i) {
        Desk().Work();
        Advance(0.3f);
    }
    Deliver(4);
    EXPECT_NEAR(secondsToFinish(), firstLoad, 1.5f);
    const int props = Props();
    // The dollars of the first load still lie there, so the second has to add to them.
    EXPECT_GT(props, earned);

    for (const auto& spot : Desk().DollarPlace->Children()) RunTo(spot->Position(), 1);
    EXPECT_EQ(Props(), 0);
    // Each prop is worth 5 on top of the 1,000 the clerk starts with; 8 props would make 1,040.
    EXPECT_EQ(Dollars::Balance(), 1000 + 5 * props);
}

TEST_F(BackOfficeTest, TheSecondDeskIsPaidInPartsAndTakesNoMoreThanItsPrice) {
    auto& spot = First<UnlockDesk>();
    const Object& second = All<workDesk>().at(1)->Owner();
    EXPECT_EQ(spot.MoneyCounter->GetText(), "$1,000");

    RunTo(spot.Owner().Position());
    EXPECT_EQ(Dollars::Balance(), 0);
    EXPECT_EQ(spot.dollarAmount->GetText(), Dollars::Format(spot.deskPrice - 1000));
    EXPECT_NEAR(spot.progressBar->fillAmount, 1000.0f / spot.deskPrice, 0.001f);
    EXPECT_FALSE(second.IsActive());

    StepAside();
    // The clerk is off the spot while the balance changes. It now holds the full price, but 1,000
    // is already paid, so exactly 1,000 must be left over.
    Dollars::SetBalance(spot.deskPrice, *spot.MoneyCounter);
    RunTo(spot.Owner().Position());
    EXPECT_EQ(Dollars::Balance(), 1000);
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(spot.unlockProgressObj->IsActive());
}

}  // namespace
}  // namespace brumvale
