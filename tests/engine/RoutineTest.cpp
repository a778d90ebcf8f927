/*
 * Runs coroutines on a component, with the clock moved by hand, and counts how far each one got.
 * BakeAround bakes before its wait, after it, and once more a frame later, so `baked` tells which
 * wait a routine has reached. The tests start it with different waits, move time on, and compare
 * the count or ask whether the handle still runs.
 */
#include "engine/timing/Time.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

class Baker : public Component {
public:
    void Bake() { ++baked; }

    template <class Wait>
    Routine BakeAround(
        Wait wait, std::function<void()> between = [] {}) {
        Bake();
        co_await wait;
        between();
        Bake();
        co_await NextFrame{};
        Bake();
    }

    // Owns the inner routine and adds its 10 only after that one has finished; an exception from
    // the inner one skips the addition.
    Routine BakeAfter(Routine first) {
        co_await std::move(first);
        baked += 10;
    }

    int baked = 0;
};

class RoutineTest : public EngineFixture {
protected:
    Handle<Object> oven = Spawn("Oven");
    Handle<Baker> baker = oven->Add<Baker>();
};

TEST_F(RoutineTest, RunsAtOnceAndWakesOnTime) {
    baker->StartRoutine(baker->BakeAround(Seconds{1}));
    // A disabled component keeps its routine: the second bake still comes.
    baker->SetEnabled(false);
    // One frame short of the second, so the next Step is the one that ends the wait.
    Advance(1 - kFrame);
    EXPECT_EQ(baker->baked, 1);
    Step();
    EXPECT_EQ(baker->baked, 2);
}

TEST_F(RoutineTest, AConditionThatAlreadyHoldsGoesOnInTheSameFrame) {
    baker->StartRoutine(baker->BakeAround(Until{[] { return true; }}));
    EXPECT_EQ(baker->baked, 2);
    Step();
    EXPECT_EQ(baker->baked, 3);
}

TEST_F(RoutineTest, OnlyRealTimeAndConditionsPassWhileTheGameIsPaused) {
    bool open = false;
    Time::SetScale(0);
    const auto scaled = baker->StartRoutine(baker->BakeAround(Seconds{0.1f}));
    const auto real = baker->StartRoutine(baker->BakeAround(RealSeconds{0.1f}));
    const auto gated = baker->StartRoutine(baker->BakeAround(Until{[&] { return open; }}));
    Advance(1);
    EXPECT_TRUE(IsRunning(scaled));
    EXPECT_FALSE(IsRunning(real));
    EXPECT_TRUE(IsRunning(gated));

    open = true;
    Step(2);
    EXPECT_FALSE(IsRunning(gated));
}

TEST_F(RoutineTest, OneThatEndsItselfStillRunsToItsNextWait) {
    RoutineHandle routine;
    const std::function<void()> endings[] = {
        [&] { StopRoutine(routine); },
        [&] {
            oven->SetActive(false);
            oven->SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        // Both endings strike while the routine is running, so it bakes a second time and ends at
        // its NextFrame wait, at 2 and not 3.
        baker->baked = 0;
        routine = baker->StartRoutine(baker->BakeAround(NextFrame{}, ending));
        Step(5);
        EXPECT_EQ(baker->baked, 2);
    }

    routine = baker->StartRoutine(baker->BakeAround(NextFrame{}, [&] { oven->Destroy(); }));
    Step(5);
    EXPECT_FALSE(baker);
    EXPECT_FALSE(routine);
}

TEST_F(RoutineTest, AwaitsAnotherRoutineAndFailsWithIt) {
    baker->StartRoutine(baker->BakeAfter(baker->BakeAround(NextFrame{})));
    Step(2);
    // Three bakes by the inner routine and 10 from the outer.
    EXPECT_EQ(baker->baked, 13);

    expectedExceptions = 1;
    baker->StartRoutine(baker->BakeAfter(baker->BakeAround(NextFrame{}, [] { throw std::runtime_error("burnt"); })));
    Step(5);
    // The inner one bakes once and throws before its second bake, so 13 becomes 14.
    EXPECT_EQ(baker->baked, 14);
}

TEST_F(RoutineTest, DelayedCallsOutlastDeactivationUntilCancelled) {
    baker->InvokeRepeating(&Baker::Bake, 1, 0.25f);
    oven->SetActive(false);
    // Calls at 1, 1.25, 1.5, 1.75 and 2 seconds make five.
    Advance(2);
    EXPECT_EQ(baker->baked, 5);

    baker->CancelInvoke(&Baker::Bake);
    EXPECT_FALSE(baker->IsInvoking(&Baker::Bake));
    baker->Invoke(&Baker::Bake, 0.5f);
    Advance(2);
    EXPECT_EQ(baker->baked, 6);
}

}  // namespace
}  // namespace brumvale
