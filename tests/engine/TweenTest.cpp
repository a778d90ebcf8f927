/*
 * Moves and scales scene objects over simulated time and checks where they end, what a tween
 * starts from, which of two wins, and whether completions are called. Times and distances are
 * small round numbers, so the expected positions can be worked out by hand.
 */
#include "engine/Engine.h"
#include "engine/timing/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

using TweenTest = EngineFixture;
using testing::ElementsAre;

TEST_F(TweenTest, EveryEaseEndsExactlyOnTheTarget) {
    // These numbers have no exact binary form, and adding a difference to a start of 1000 rounds.
    // Only writing the target itself at the end passes the exact comparison.
    const Vec3 target(0.1f, 7.3f, -2.9f);
    for (int ease = 0; ease <= static_cast<int>(Ease::Flash); ++ease) {
        Object& object = Spawn("Donut", {1000, 3, 5});
        int completions = 0;
        Tween::Jump(object, target, 2, 0.33f).Eased(Ease{ease}).OnComplete([&] { ++completions; });
        Advance(1);
        EXPECT_EQ(object.Position(), target) << ease;
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, StartsFromWhereTheObjectIsAfterTheDelayAndRunsWhileInactive) {
    Object& object = Spawn();
    Tween::Jump(object, {10, 0, 0}, 2, 1).Delay(1).Eased(Ease::Linear);
    Advance(0.5f);
    object.SetPosition({6, 0, 0});
    object.SetActive(false);
    Advance(1);
    // The delay ends at 1 s, when x is 6. At 1.5 s the jump is half done: x is (6 + 10) / 2 = 8,
    // and y is at the full height of 2.
    EXPECT_NEAR(object.Position().x, 8, 1e-3);
    EXPECT_NEAR(object.Position().y, 2, 1e-3);
}

TEST_F(TweenTest, TheLaterOfTwoWritesLastAndBothComplete) {
    Object& object = Spawn();
    int completions = 0;
    Tween::Scale(object, 2, 0.5f).OnComplete([&] { ++completions; });
    Tween::Scale(object, 3, 0.5f).OnComplete([&] { ++completions; });
    Advance(0.5f);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsObjectDies) {
    Object& doomed = Spawn();
    Object& spared = Spawn();
    const auto fail = [] { ADD_FAILURE(); };
    const TweenHandle orphan = Tween::Move(doomed, kUp, 1).OnComplete(fail);
    const TweenHandle killed = Tween::Move(spared, kUp, 1).Eased(Ease::Linear).OnComplete(fail);
    // The sequence belongs to `spared`, but its step is due at 0.7 s on an object destroyed at 0.5
    // s, so that step must not complete.
    Tween::Sequence(spared).AppendInterval(0.7f).Append(Tween::Scale(doomed, 2, 0.1f).OnComplete(fail));
    Advance(0.5f);
    doomed.Destroy();
    KillTween(killed);
    Advance(1);
    EXPECT_FALSE(IsRunning(orphan));
    // Killed halfway, the move leaves the object where it was.
    EXPECT_NEAR(spared.Position().y, 0.5f, 1e-3);
}

TEST_F(TweenTest, LoopsInRealTimeWhileTheGameIsPaused) {
    Time::SetScale(0);
    // After 3.2 passes Restart is at 0.2, Yoyo is on its way back at 1 - 0.2, and Incremental has
    // added up to 3.2.
    for (const auto& [loop, expected] :
         {std::pair{Loop::Restart, 0.2f}, {Loop::Yoyo, 0.8f}, {Loop::Incremental, 3.2f}}) {
        Object& object = Spawn();
        Tween::Move(object, kUp, 1).Eased(Ease::Linear).Loops(Tween::kEndless, loop).InRealTime();
        // Runs in game time, which stands still, so the scale stays at 1.
        Tween::Scale(object, 2, 1);
        Advance(3.2f);
        EXPECT_NEAR(object.Position().y, expected, 1e-3);
        EXPECT_EQ(object.LocalScale(), Vec3(1));
    }
}

TEST_F(TweenTest, ASequenceSkipsNoStepInALongFrame) {
    Object& object = Spawn();
    std::vector<float> scales;
    const auto note = [&] { scales.push_back(object.LocalScale().x); };
    Tween::Sequence(object)
        .Append(Tween::Scale(object, 2, 0.05f))
        .AppendCallback(note)
        .Append(Tween::Scale(object, 3, 0.05f))
        .Join(Tween::Move(object, kUp, 0.05f).OnComplete(note))
        .Loops(2)
        .OnComplete(note);
    // Two loops of 0.1 s end within this one frame. The notes are 2 and 3 for each loop, then a
    // last 3 from the sequence itself.
    engine->Tick(0.3f);
    EXPECT_THAT(scales, ElementsAre(2, 3, 2, 3, 3));
}

}  // namespace
}  // namespace brumvale
