/*
 * Follows the help a new player gets: arrows with an objective text, a pointer to the next
 * purchase and a camera shot of the first caller. The tutorial's steps are called in the order of
 * play, and after each the visible arrows and the text are compared with a table. The other tests
 * start from a shop with its first tables and watch which camera is shown over time.
 */
#include "engine/camera/CameraDirector.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/expansion/CurrentTask.h"
#include "game/meta/LevelComplete.h"
#include "game/meta/UIManager.h"
#include "game/meta/guidance/ArrowPointer.h"
#include "game/meta/guidance/Tutorial.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

class Guidance : public FloorFixture {
protected:
    void SetUp() override { Open(AreaId::TableB); }

    // Returns as soon as the camera is shown, and false only after the whole time has passed. A
    // check that expects false therefore also moves the game on by that many seconds.
    bool ShowsWithin(const VirtualCamera* camera, float seconds) {
        return AdvanceUntil([camera] { return CameraDirector::Current().Shown() == camera; }, seconds);
    }
};

using FirstPlay = FloorFixture;

TEST_F(FirstPlay, EachStepPointsAtTheNextThingToDoAndSaysWhatItIs) {
    using Arrow = Tutorial::Arrow;
    using Action = void (Tutorial::*)();
    struct Case {
        Action step;
        std::vector<Arrow> shown;
        std::string_view objective;
    };
    // The first row has no step to call and checks what a fresh launch shows. An objective can
    // outlast its arrow: PickDonutOn moves the arrow to the machine but leaves the text as it was.
    const Case steps[] = {
        {nullptr, {Arrow::Cash}, "Pickup the cash"},
        {&Tutorial::FirstMoneyCollected, {Arrow::Door}, "Create a door"},
        {&Tutorial::PickDonutOn, {Arrow::Machine}, "Create a door"},
        {&Tutorial::OnDonutPicked, {Arrow::Pan}, "Drop it on the counter"},
        {&Tutorial::OnDonutDropped, {Arrow::Till}, "Sell donut"},
        {&Tutorial::OnDonutSold, {}, ""},
        {&Tutorial::CleanTableOn, {Arrow::DirtyTable}, "Clean table"},
        {&Tutorial::ThrowTrashOn, {Arrow::Bin}, "Throw in the trash bin"},
        {&Tutorial::TurnSecondTable, {Arrow::SecondTable}, "Create a table"},
    };
    Launch();
    Tutorial& tutorial = *Game().tutorial;
    for (const Case& step : steps) {
        SCOPED_TRACE(step.objective);
        if (step.step) (tutorial.*step.step)();
        Step();
        std::vector<Arrow> shown;
        // Goes through the arrows in the order of the enum and collects the active ones, so an
        // arrow left on from an earlier step fails the comparison too.
        for (int arrow = 0; arrow < Arrow::ArrowCount; ++arrow) {
            if (tutorial.arrows.at(arrow)->IsActiveSelf()) shown.push_back(static_cast<Arrow>(arrow));
        }
        EXPECT_EQ(shown, step.shown);
        EXPECT_EQ(UIManager::instance->objectiveText->GetText(), step.objective);
    }

    // The last step of the table has to survive the restart, both its arrow and its text.
    Restart();
    EXPECT_TRUE(Game().tutorial->arrows.at(Arrow::SecondTable)->IsActiveSelf()) << "a restart resumes the chain";
    EXPECT_EQ(UIManager::instance->objectiveText->GetText(), "Create a table");
}

TEST_F(Guidance, AnArrowToAThingToUseStandsOverItAndNotOverTheSpotBeforeIt) {
    using Arrow = Tutorial::Arrow;
    for (const Arrow arrow : {Arrow::Machine, Arrow::Pan, Arrow::Till, Arrow::DirtyTable, Arrow::Bin}) {
        const Vec3 place = Game().tutorial->arrows.at(arrow)->Position();
        // Drops the height, as only the place on the floor matters. A gap below zero means that
        // this point lies inside the outline of a solid.
        const Vec2 under(place.x, place.z);
        const bool overASolid = std::ranges::any_of(Physics::Current().Obstacles(), [&](const Collider* solid) {
            return solid->Kind() == ColliderKind::Solid && solid->WorldShape().GapTo(under).distance < 0;
        });
        EXPECT_TRUE(overASolid) << "arrow " << arrow;
    }
}

TEST_F(Guidance, ThePointerWaitsForTheMoneyButTheNavigateButtonDoesNot) {
    const auto& pointer = First<ArrowPointer>();
    StandAt({-25, 0, -9});
    Advance(2);
    EXPECT_FALSE(pointer.arrow->IsActive());
    EXPECT_TRUE(pointer.navigateButton->IsActive());

    // Exactly the remaining price is enough to bring the arrow out; one frame later it must be
    // there.
    Save::SetMoney(Game().currentTask->remaningPrice);
    Step();
    EXPECT_TRUE(pointer.arrow->IsActive());
    Tap("Navigate");
    EXPECT_TRUE(ShowsWithin(pointer.navigateCam, 0.2f));
    EXPECT_FALSE(pointer.navigateButton->IsActive());
}

TEST_F(Guidance, TheFirstCallIsShownOnceEverAndNotBehindTheLevelsPanel) {
    Tutorial& tutorial = *Game().tutorial;
    Prefs().SetInt("callTutorialDone", 0);
    // Reaching the first target opens the level panel. The call has to wait behind it for the
    // whole seven seconds, and its shot comes once the claim has closed the panel.
    Save::SetStars(Game().levelStars.at(0));
    tutorial.ShowCallTutorial(Spawn("Caller"));
    EXPECT_FALSE(ShowsWithin(tutorial.CallCamera, 7));
    Tap("Claim");
    EXPECT_TRUE(ShowsWithin(tutorial.CallCamera, 5));

    // Lets the first shot pass. Otherwise the check below could still find the camera showing the
    // first caller.
    Advance(3);
    tutorial.ShowCallTutorial(Spawn("Next caller"));
    EXPECT_FALSE(ShowsWithin(tutorial.CallCamera, 7));
}

}  // namespace
}  // namespace brumvale
