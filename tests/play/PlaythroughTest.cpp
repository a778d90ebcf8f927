/*
 * Lets the bot play the game from an empty data folder and judges each run by the Summary it
 * returns. The folder belongs to the fixture, so a second run within one test carries on from the
 * save that the first one left. Long runs take seed and frame rate from the test's parameter, and
 * the replay test compares whole reports between fresh folders. The last test restarts after each
 * step of the tutorial and compares the saved state on both sides of the restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/storage/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/customers/QueueCounter.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/floor/MoneyStockPile.h"
#include "game/floor/PlayerController.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace brumvale {
namespace {

using Goal = PlaytestOptions::Goal;
using Save = SQLiteDatabaseManager;
constexpr double kMinute = 60;

/// The bot on a data folder that starts empty.
class Playthrough : public testing::Test {
protected:
    // Sets the folder itself, over whatever the caller gave, and expects the run to pass. A test
    // of a failing run therefore has to build its own Playtest.
    Summary Play(PlaytestOptions options) {
        options.data = data.Path();
        std::ostringstream report;
        Summary summary = Playtest(options, report).Run();
        EXPECT_TRUE(summary.Passed()) << report.str() << summary.ToJson();
        return summary;
    }

    TempFolder data;
};

/// A seed and a frame rate.
class LongPlaythrough : public Playthrough, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The test's parameter replaces seed and frame rate in the options, so a caller chooses just
    // the limits and the ads.
    Summary PlayTo(Goal goal, PlaytestOptions options = {}) {
        std::tie(options.seed, options.fps) = GetParam();
        options.goal = goal;
        return Play(options);
    }
};

TEST_P(LongPlaythrough, TheTutorialEndsWithinThreeMinutes) {
    const Summary summary = PlayTo(Goal::Tutorial, {.minutes = 3});
    EXPECT_EQ(summary.level, 2);
    EXPECT_THAT(summary.milestones, testing::IsSupersetOf({"first_pick", "first_drop", "donut_sale", "first_bin"}));
}

TEST_P(LongPlaythrough, ReachesLevelFourWithoutAds) {
    PlayTo(Goal::Level, {.level = 4, .minutes = 20});
}

TEST_P(LongPlaythrough, CompletesTheShopWithAdsAndNeverWaitsLongForTheNextPurchase) {
    const Summary summary = PlayTo(Goal::Complete, {.minutes = 90, .ads = true});
    EXPECT_LE(summary.longestGapSeconds, 5 * kMinute);
    // Doubled instead of halved, so that integer division drops nothing: of 5 riders 3 paid pass
    // (6 >= 5) and 2 do not (4 < 5).
    EXPECT_GE(2 * summary.ridersPaid, summary.riders);
    EXPECT_GT(summary.vaultOffers, 0);
}

TEST_P(LongPlaythrough, CompletesTheShopAtItsPaceAndThenSeesEverythingInAnHour) {
    const Summary growing = PlayTo(Goal::Complete, {.minutes = 90});
    // A lower bound: a shop that is complete in under 2700 seconds of game time has grown too
    // fast.
    EXPECT_GE(growing.gameSeconds, 45 * kMinute);
    EXPECT_LE(growing.longestGapSeconds, 5 * kMinute);
    EXPECT_GE(2 * growing.ridersPaid, growing.riders) << "most riders can be served in time";
    EXPECT_GT(growing.vaultOffers, 0);

    // Opens the folder of the run above, so play starts in a shop that is already complete.
    const Summary complete = PlayTo(Goal::None, {.minutes = 60});
    EXPECT_EQ(complete.built, complete.buildable);
    EXPECT_THAT(complete.milestones,
                testing::IsSupersetOf({"donut_sale", "pizza_sale", "take_away_sale", "drive_thru_sale", "toilet_used",
                                       "toilet_cleaned", "phone_call", "sleeper", "employee_nap", "vip", "vlogger",
                                       "rider", "five_employees"}));
}

// Three seeds at two frame rates make six runs of each test above.
INSTANTIATE_TEST_SUITE_P(Long, LongPlaythrough, testing::Combine(testing::Values(1, 2, 3), testing::Values(30, 60)));

TEST(LongReplay, OneSeedGivesOneGame) {
    const auto play = [](std::uint64_t seed, bool ads) {
        // A new folder for each game, or the second would continue the first one's save and differ
        // from it.
        const TempFolder folder;
        std::ostringstream report;
        Summary summary =
            Playtest({.data = folder.Path(), .seed = seed, .fps = 30, .minutes = 40, .ads = ads}, report).Run();
        // Measured times differ between runs even with the same seed, so they are cleared before
        // the texts are compared.
        summary.updateMsMedian = summary.updateMsP99 = summary.updateMsMax = 0;
        return report.str() + summary.ToJson();
    };
    for (const bool ads : {false, true}) {
        const std::string first = play(7, ads);
        EXPECT_EQ(play(7, ads), first);
        // Without this, a game that ignored its seed would pass as well.
        EXPECT_NE(play(8, ads), first);
    }
}

TEST_F(Playthrough, ACustomerWhoCannotWalkIsAStallAndFailsTheRun) {
    std::ostringstream report;
    Playtest run({.data = data.Path(), .fps = 20, .minutes = 2}, report);
    // The run stops when the predicate returns true. Loading is asked first, so the counter is not
    // touched before the shop stands.
    run.Run([&] { return !run.Shop().IsLoading() && !GameManager::instance->queueCounter->QueueLine.empty(); });
    GameManager::instance->queueCounter->Head().agent->maxSpeed = 0;
    // Goes on with the same game, now with a customer at the head of the queue who cannot move.
    const Summary summary = run.Run();
    EXPECT_EQ(summary.stalls, 1);
    EXPECT_FALSE(summary.Passed());
    EXPECT_THAT(report.str(), testing::HasSubstr("stall: diner"));
}

TEST_F(Playthrough, AMissedGoalFailsTheRun) {
    std::ostringstream report;
    // 0.3 minutes are 18 seconds, too few for the tutorial.
    EXPECT_FALSE(Playtest({.data = data.Path(), .goal = Goal::Tutorial, .minutes = 0.3}, report).Run().Passed());
}

TEST(PlaytestCommandLine, IsReadOrRefused) {
    using Words = std::vector<std::string_view>;
    const auto options = PlaytestOptions::Parse(Words{"--data", "d", "--until", "level:4", "--fps", "30", "--ads"});
    EXPECT_EQ(std::tuple(options.goal, options.level, options.fps, options.ads), std::tuple(Goal::Level, 4, 30, true));

    // In turn: no data folder, neither a goal nor a time limit, a level that is no number, a frame
    // rate of zero, an option without its value, and an unknown option.
    for (const Words& words : {Words{"--until", "complete"},
                               {"--data", "d"},
                               {"--data", "d", "--until", "level:x"},
                               {"--data", "d", "--minutes", "1", "--fps", "0"},
                               {"--data"},
                               {"--cheat"}}) {
        EXPECT_THROW(PlaytestOptions::Parse(words), std::invalid_argument) << testing::PrintToString(words);
    }
}

/// Everything the player has earned: his balance, what lies on the piles and what he has paid for areas.
int Wealth() {
    int wealth = Save::Money();
    for (const MoneyStockPile* pile : Scene::Root().GetAll<MoneyStockPile>()) {
        wealth += Save::GetStockPileAmount(pile->prefIndex) * pile->perDonutPrice;
    }
    for (const PurchaseAreaBehaviour* area : Scene::Root().GetAll<PurchaseAreaBehaviour>()) {
        const Unlockable& record = *area->_currentTask->_unlockable;
        // Adds the part already paid: a price of 100 with 30 left adds 70. Where no remainder is
        // stored, the full price is the fallback and the area adds 0.
        wealth += record.price - Save::LoadLandRemainingPrice(record.index, record.price);
    }
    return wealth;
}

/// Changes with every step of the tutorial, and once more in the middle of every payment.
std::vector<int> TutorialSteps(const ShopView& shop) {
    // The stars stay first, since the restart test reads them with front().
    std::vector<int> steps{Save::Stars()};
    for (const char* key :
         {"InitialMoneyCollected", "Pick up the donut", "Drop it on the counter", "Sell donut", "Clean Table"}) {
        steps.push_back(Prefs().GetInt(key));
    }
    for (const PurchaseAreaBehaviour* area : shop.areas) {
        // The fallback of -1 tells an area without a stored remainder from one with 0 left to pay.
        steps.push_back(Save::LoadLandRemainingPrice(area->_currentTask->_unlockable->index, -1) >= 0);
    }
    return steps;
}

TEST_F(Playthrough, TheTutorialSurvivesARestartAtEveryStep) {
    using Progress = std::pair<std::vector<int>, int>;
    // Empty before the first run, whose state is then compared with itself.
    std::optional<Progress> left;
    bool heldTrashOnce = false;
    int runs = 0;
    for (bool finished = false; !finished; ++runs) {
        // Ends the test if restarts keep the tutorial from finishing.
        ASSERT_LT(runs, 30);
        std::ostringstream report;
        Playtest run({.data = data.Path(), .fps = 30, .goal = Goal::Tutorial, .minutes = 5}, report);
        // Stops as soon as the shop is loaded, so that what is read next is what was restored.
        run.Run([&] { return !run.Shop().IsLoading(); });
        const Progress found{TutorialSteps(run.Shop()), Wealth()};
        ASSERT_EQ(found, left.value_or(found)) << "after run " << runs;

        const Summary summary = run.Run([&] {
            const bool holdsTrash = !GameManager::instance->playerController->trash_inhandList.empty();
            // Besides each change of step, the run stops once when the player first holds trash:
            // exchange returns the old false that one time and true ever after.
            return TutorialSteps(run.Shop()) != found.first || (holdsTrash && !std::exchange(heldTrashOnce, true));
        });
        ASSERT_EQ(summary.exceptions, 0);
        // The full five minutes mean that nothing changed in this run.
        ASSERT_LT(summary.gameSeconds, 5 * kMinute) << "stuck in run " << runs;
        // Read while the run still exists; it ends with the loop's body, and the next pass opens
        // the same folder.
        left = {TutorialSteps(run.Shop()), Wealth()};
        finished = summary.reached;
    }
    // Fewer runs would mean that steps went by without a restart between them.
    EXPECT_GE(runs, 15);
    EXPECT_EQ(left->first.front(), 10) << "stars";
}

}  // namespace
}  // namespace brumvale
