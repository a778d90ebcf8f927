/*
 * Checks when rewarded units load, retry, rotate and show, by holding the scripted network's
 * record of loads against the simulated clock. Every test begins with four empty units whose ids
 * equal their places in the list, so an index given to the ad layer can be compared with an id in
 * the record. Whether loads succeed is set before the request it should affect. Closing a showing
 * by hand is what starts the reload that several tests then time.
 */
#include <cmath>

#include "engine/timing/Time.h"
#include "game/services/ads/RewardeddAd.h"
#include "support/ServicesFixture.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardedUnits : public ScriptedServicesFixture {
protected:
    /// Four empty units in the rotation.
    void SetUp() override {
        // The launch makes loads of its own, so the units are replaced and the record is cleared
        // afterwards; otherwise those loads would be mixed into every expected list.
        Launch();
        Units().clear();
        for (const char* id : {"0", "1", "2", "3"}) Units().emplace_back(id);
        ads.loads.clear();
    }

    static AdManager& Layer() { return *AdManager::Main; }
    static std::deque<RewardedAdUnit>& Units() { return Find<RewardeddAd>()._rewardedAdUnits; }

    void SetFill(bool fills) {
        ads.fills = [fills](const std::string&) { return fills; };
    }

    /// Whole seconds from now to each of the next loads, and from there to the one after.
    std::vector<long> Gaps(int count) {
        std::vector<long> gaps;
        while (std::ssize(gaps) < count) {
            const double start = Time::Now();
            const std::size_t loads = ads.loads.size();
            // The limit is longer than the longest wait of 64 seconds. If it runs out, the
            // expectation fails but a gap is still added, so the loop ends.
            EXPECT_TRUE(AdvanceUntil([&] { return ads.loads.size() > loads; }, 100));
            // Rounding hides the fraction of a second that frames add, and a load in the next few
            // frames counts as 0.
            gaps.push_back(std::lround(Time::Now() - start));
        }
        return gaps;
    }
};

TEST_F(RewardedUnits, FailedLoadsBackOffFromTwoToSixtyFourSecondsUntilOneSucceeds) {
    SetFill(false);
    Layer().LoadRewardedAd(1);
    // The first load happens inside the call above, so these are the waits before seven retries:
    // they double from 2 and stay at 64.
    EXPECT_THAT(Gaps(7), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    SetFill(true);
    Advance(65);
    ASSERT_TRUE(Layer().IsRewardedAvailable(1));

    SetFill(false);
    Layer().DisplayRewardedAd(1, true, {});
    ads.showings.at(0).closed();
    // The reload follows the closing at once, hence 0. The waits then begin again at 2, because
    // the successful load had reset them from 64.
    EXPECT_THAT(Gaps(3), ElementsAre(0, 2, 4));
    EXPECT_THAT(ads.loads, testing::Each("1"));
}

TEST_F(RewardedUnits, AUnitWhoseReloadAfterAShowFailsKeepsTryingUntilItLoads) {
    Layer().LoadRewardedAd(0);
    ASSERT_TRUE(Layer().IsRewardedAvailable(0));
    SetFill(false);
    Layer().DisplayRewardedAd(0, true, {});
    ads.showings.at(0).closed();
    EXPECT_THAT(Gaps(3), ElementsAre(0, 2, 4));

    SetFill(true);
    Advance(9);
    EXPECT_TRUE(Layer().IsRewardedAvailable(0));
    EXPECT_THAT(ads.loads, testing::Each("0"));
}

TEST_F(RewardedUnits, ARetryThatFallsDueOfflineWaitsForTheNetworkAndStartsOver) {
    SetFill(false);
    Layer().LoadRewardedAd(0);
    EXPECT_THAT(Gaps(2), ElementsAre(2, 4));
    // Three loads have been made, at 0, 2 and 6 seconds. The next is due 8 seconds later, well
    // inside the minute offline, and must not be sent.
    SetOnline(false);
    Advance(60);
    EXPECT_EQ(ads.loads.size(), 3u);

    // The field is set directly because SetOnline can let a waiting load run before it returns,
    // and Gaps would then miss the one it should measure as 0.
    network.reachable = true;
    EXPECT_THAT(Gaps(3), ElementsAre(0, 2, 4));
}

TEST_F(RewardedUnits, DeferredLoadsRunInOrderAndOneCaughtOfflineGoesToTheTail) {
    SetOnline(false);
    for (const int unit : {2, 0, 3}) Layer().LoadRewardedAd(unit);
    Advance(5);
    EXPECT_THAT(ads.loads, IsEmpty());

    SetOnline(true);
    EXPECT_THAT(ads.loads, ElementsAre("2"));
    SetOnline(false);
    // Unit 0 is next in the queue of 0 and 3, but its turn comes while offline, so it moves behind
    // 3.
    Advance(Layer()._loadRequestsDelay);
    SetOnline(true);
    EXPECT_THAT(Gaps(2), ElementsAre(1, 1));
    EXPECT_THAT(ads.loads, ElementsAre("2", "3", "0"));
}

TEST_F(RewardedUnits, TheRotationSkipsExcludedUnitsMovesOnAfterFailureAndRefillsAfterAShow) {
    Units()[1].ExcludeFromAutoplay = true;
    SetFill(false);
    Layer().LoadRewardedAd(AdManager::kAnyUnit);
    // Four loads fail in the order 0, 2, 3, 0: a failure moves on to the next unit, passes over
    // the excluded 1 and wraps round, while the wait keeps doubling.
    EXPECT_THAT(Gaps(3), ElementsAre(2, 4, 8));
    SetFill(true);
    Advance(100);
    EXPECT_THAT(ads.loads, ElementsAre("0", "2", "3", "0", "2"));

    // An excluded unit can still be loaded by its number, and doing so leaves the rotation's
    // position at 2.
    Layer().LoadRewardedAd(1);
    EXPECT_EQ(Layer().LastRewardedAdIndex(), 2);
    Layer().DisplayRewardedAd(AdManager::kAnyUnit, true, {});
    EXPECT_EQ(ads.showings.at(0).unitId, "2");
    ads.showings.at(0).closed();
    Step(2);
    // After the showing of 2 the rotation goes on to 3 instead of loading 2 again.
    EXPECT_EQ(ads.loads.back(), "3");
}

TEST_F(RewardedUnits, ARotationWithEveryUnitExcludedLoadsNothing) {
    for (RewardedAdUnit& unit : Units()) unit.ExcludeFromAutoplay = true;
    // With no unit left to choose, the search must still come to an end.
    Layer().LoadRewardedAd(AdManager::kAnyUnit);
    Advance(5);
    EXPECT_THAT(ads.loads, IsEmpty());
}

TEST_F(RewardedUnits, AnInstantRequestLoadsShowsAndReportsEachStepInTheNextFrame) {
    std::vector<std::string> steps;
    // Builds a callback that appends its name to the shared list, so the order across events and
    // callbacks can be checked in one comparison. Each request clears the list first.
    const auto note = [&](const char* step) { return [&steps, step] { steps.emplace_back(step); }; };
    Layer()._onInstantAdLoading.Subscribe(note("wait"));
    Layer()._onInstantAdFinished.Subscribe(note("finished"));
    Layer()._onAdNotAvailable.Subscribe(note("not available"));
    Layer().RewardedAdEvents.OnRewardGranted.Subscribe(note("hook"));
    const auto request = [&](int unit) {
        steps.clear();
        Layer().InstantRewardedAd(unit, {note("requested"), note("loaded"), note("no fill")},
                                  {note("open"), note("close"), note("viewed"), note("failed"), note("reward")});
        Step();
    };

    request(2);
    ScriptedAds::Showing& ad = ads.showings.at(0);
    EXPECT_TRUE(Layer().RewardedAdActive);
    ad.opened();
    ad.impression();
    ad.paid(1'234'567);
    ad.rewarded("coins", 1);
    ad.closed();
    // The network's callbacks have already been called, yet nothing new is noted until frames are
    // stepped: they are queued and then handled in the order they came.
    EXPECT_THAT(steps, ElementsAre("wait", "requested", "loaded"));
    Step(5);
    EXPECT_THAT(steps,
                ElementsAre("wait", "requested", "loaded", "open", "viewed", "reward", "hook", "close", "finished"));
    EXPECT_FALSE(Layer().RewardedAdActive);
    // One load in total, so an instant ad is not reloaded after it closes.
    EXPECT_THAT(ads.loads, ElementsAre("2"));
    // The network reports revenue in millionths: 1,234,567 becomes 1.234567.
    EXPECT_DOUBLE_EQ(attribution.revenue.at(0).revenue, 1.234567);

    SetFill(false);
    request(2);
    EXPECT_THAT(steps, ElementsAre("wait", "requested", "no fill", "finished", "not available"));
    // The numbers just outside the four units, 0 to 3. They are turned down before any loading
    // begins, so not even "wait" is reported.
    for (const int outside : {-1, 4}) {
        request(outside);
        EXPECT_THAT(steps, ElementsAre("not available"));
    }
}

}  // namespace
}  // namespace brumvale
