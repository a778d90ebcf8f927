/*
 * Exercises the developer aids: the switches for logging and debugging, the hidden spot that opens
 * a log console when held, the console itself and the report on materials in use. Most tests run
 * on ServicesFixture and alter its platform settings, while the last one needs the shop floor
 * because the spot shares the screen with the movement stick. Each injected gesture is followed by
 * Step or Advance before its outcome is read.
 */
#include <fstream>

#include "engine/graphics/MeshRenderer.h"
#include "engine/timing/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/devtools/DebugHandler.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/LogConsole.h"
#include "game/devtools/MaterialCollector.h"
#include "game/floor/PlayerController.h"
#include "support/FloorFixture.h"
#include "support/ServicesFixture.h"

namespace brumvale {
namespace {

using DeveloperTools = ServicesFixture;

TEST_F(DeveloperTools, TheModeAndTheBuildDecideOnLogAndConsole) {
    using enum DebugManager::Behaviour;
    // Normal is tried with both builds because it follows the build. Release logs without
    // debugging even in a development build, and Development does both without one.
    struct Case {
        DebugManager::Behaviour mode;
        bool developmentBuild, logs, debugging;
    };
    for (const Case& expected : {Case{Normal, false, false, false},
                                 {Normal, true, true, true},
                                 {Release, true, true, false},
                                 {Development, false, true, true}}) {
        platform.device.developmentBuild = expected.developmentBuild;
        // Starts from the opposite of what is expected, so a manager that never touches the switch
        // fails instead of passing by luck.
        Log::Current().enabled = !expected.logs;
        const Prefab recipe("Debug", [&](Object& object) { object.Add<DebugManager>()._behaviour = expected.mode; });
        EXPECT_EQ(recipe.Instantiate().Get<DebugManager>()->IsDebugging(), expected.debugging);
        EXPECT_EQ(Log::Current().enabled, expected.logs);
    }
}

TEST_F(DeveloperTools, AnUnbrokenHoldOpensOneConsoleEvenWhilePaused) {
    Launch();
    // Game time stands still at scale 0, so the hold can only be measured in unscaled time.
    Time::SetScale(0);
    const Vec2 spot = Find<DebugHandler>().ScreenCenter();
    const auto consolesAfterHolding = [&](float seconds) {
        Input::InjectPointerDown(spot);
        Advance(seconds);
        Input::InjectPointerUp(spot);
        Step();
        return Scene::Top().GetAll<LogConsole>().size();
    };
    // Two holds of 2.9 seconds come to 5.8 together and open nothing, so each press starts
    // counting anew. Seven seconds is more than twice a sufficient hold and must still open just
    // one console.
    EXPECT_EQ(consolesAfterHolding(2.9f), 0u);
    EXPECT_EQ(consolesAfterHolding(2.9f), 0u);
    EXPECT_EQ(consolesAfterHolding(7), 1u);
    EXPECT_EQ(Showing("Updating GDPR Consent Information...").size(), 1u);
}

TEST_F(DeveloperTools, TheConsoleKeepsTheLatestLinesFollowsThemUnlessScrolledAndCloses) {
    Launch();
    Find<DebugManager>().BeginDebugging();
    const LogConsole& console = Find<LogConsole>();
    for (std::size_t line = 0; line <= LogHistory::kMaxLines; ++line) Log::Info("line {}", line);
    Step(2);
    EXPECT_EQ(Showing("line 0").size(), 0u);
    EXPECT_EQ(Showing("line 200").size(), 1u);
    EXPECT_FLOAT_EQ(console.list->NormalizedPosition(), 0);

    Input::InjectWheel(console.list->ScreenCenter(), 3);
    Step();
    // The wheel has moved the list off its end, and a new line must not pull it back to position
    // 0, where the latest lines are.
    Log::Info("one more");
    Step(2);
    EXPECT_GT(console.list->NormalizedPosition(), 0);

    // Closing hides the list without destroying the console, so the reference stays good and the
    // tab brings the same list back.
    Tap(*console.closeButton);
    EXPECT_FALSE(console.list->IsReachable());
    Tap(*console.openTab);
    EXPECT_TRUE(console.list->IsReachable());
}

TEST_F(DeveloperTools, TheMaterialsReportCountsActiveRenderersInTheAppsFolderAndOwnsUpToAFailedFile) {
    platform.device.appFolder = data.Path() / "app";
    std::filesystem::create_directory(platform.device.appFolder);
    static constexpr Material kWood{.name = "Wood"};
    static constexpr Material kIcing{.name = "Icing"};
    // Three active renderers use two materials, Wood twice and Icing once. The inactive fourth
    // would raise Icing to 2 if it were counted.
    for (const Material* material : {&kWood, &kIcing, &kWood}) Spawn().Add<MeshRenderer>(nullptr, *material);
    Spawn().Add<MeshRenderer>(nullptr, kIcing).Owner().SetActive(false);
    auto& collector = Spawn().Add<MaterialCollector>();
    Advance(14.9f);
    EXPECT_THAT(logged, testing::IsEmpty());
    Advance(0.2f);

    const auto path = platform.device.appFolder / "MaterialsUsageInScene.txt";
    EXPECT_FALSE(std::filesystem::exists(data.Path() / path.filename())) << "the player's folder holds his files only";
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    EXPECT_THAT(lines, testing::ElementsAre("Found 2 unique materials in the scene:", "Material: Wood, Used 2 times.",
                                            "Material: Icing, Used 1 times."));
    // The log receives the same lines as the file and then the place where it was saved.
    lines.push_back("Materials usage saved to " + path.string());
    EXPECT_EQ(logged, lines);

    // With no folder at all, the name alone would be a file wherever the game was started from.
    for (const std::filesystem::path& folder : {platform.device.appFolder / "missing", std::filesystem::path()}) {
        platform.device.appFolder = folder;
        logged.clear();
        collector.ListMaterialsInSceneWithDuplicates();
        // The three lines of the report are logged even when no file can be written; the fourth
        // gives the reason.
        ASSERT_EQ(logged.size(), 4u) << folder;
        EXPECT_THAT(logged.back(),
                    testing::AnyOf(testing::StartsWith("Cannot write "), testing::StartsWith("There is no folder ")));
    }
    EXPECT_FALSE(std::filesystem::exists(path.filename()));
}

using HiddenSpot = FloorFixture;

// The spot lies where a thumb may start a drag, so it gives a drag up to the stick and opens the console only for a
// thumb that rests on it and nowhere else.
TEST_F(HiddenSpot, PassesDragsToTheStickAndOpensTheConsoleOnlyForAStillThumb) {
    Open(AreaId::TableB);
    const Vec2 spot = First<DebugHandler>().ScreenCenter();
    const Vec2 pull{0, -60};
    const auto walked = [&](Vec2 from) {
        // Runs before the start is read, so the distance covers the drag alone.
        StepAway();
        const Vec3 start = Carrier().Owner().Position();
        Input::InjectPointerDown(from);
        Step();
        Input::InjectPointerMove(from + pull);
        Advance(1);
        Input::InjectPointerUp(from + pull);
        Step();
        return glm::distance(start, Carrier().Owner().Position());
    };
    const float elsewhere = walked(Input::ScreenSize() / 2.0f);
    EXPECT_GT(elsewhere, 2);
    // The spot may cost a drag at most a fifth of its distance: if the walk elsewhere is 5,
    // anything from 4 to 6 passes.
    EXPECT_NEAR(walked(spot), elsewhere, elsewhere / 5);

    // Back where it began, the thumb still holds the stick.
    Input::InjectPointerDown(spot);
    Step();
    Input::InjectPointerMove(spot + pull);
    Step();
    Input::InjectPointerMove(spot);
    // Longer than the hold that opens the console below, but the drag before it has already given
    // this press to the stick.
    Advance(5);
    Input::InjectPointerUp(spot);
    Step();
    EXPECT_THAT(All<LogConsole>(), testing::IsEmpty());

    Input::InjectPointerDown(spot);
    Advance(3.1f);
    Input::InjectPointerUp(spot);
    Step();
    EXPECT_EQ(All<LogConsole>().size(), 1u);
}

}  // namespace
}  // namespace brumvale
