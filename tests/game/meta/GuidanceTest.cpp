#include "engine/camera/CameraDirector.h"
#include "engine/storage/Preferences.h"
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

    bool ShowsWithin(const VirtualCamera* camera, float seconds) {
        return AdvanceUntil([camera] { return CameraDirector::Current().Shown() == camera; }, seconds);
    }
};

TEST_F(Guidance, ThePointerWaitsForTheMoneyButTheNavigateButtonDoesNot) {
    const auto& pointer = First<ArrowPointer>();
    StandAt({-25, 0, -9});
    Advance(2);
    EXPECT_FALSE(pointer.arrow->IsActive());
    EXPECT_TRUE(pointer.navigateButton->IsActive());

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
    Save::SetStars(Game().levelStars.at(0));
    tutorial.ShowCallTutorial(Spawn("Caller"));
    EXPECT_FALSE(ShowsWithin(tutorial.CallCamera, 7));
    Tap("Claim");
    EXPECT_TRUE(ShowsWithin(tutorial.CallCamera, 5));

    Advance(3);
    tutorial.ShowCallTutorial(Spawn("Next caller"));
    EXPECT_FALSE(ShowsWithin(tutorial.CallCamera, 7));
}

}  // namespace
}  // namespace brumvale
