/*
 * Plays short clips on a small tree of joints and reads the joints' heights, or a log of raised
 * events, after a known stretch of time. Most clips hold a constant pose, so a height tells which
 * clips are playing and at what weight.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

Clip Lifting(const char* joint, float height) {
    // A single key holds its value for the whole loop, so the moment of reading doesn't matter.
    return Clip::Looping(1).Move(joint, {{0, {0, height, 0}}});
}

class AnimatorTest : public EngineFixture {
protected:
    Animator& Animate(const AnimatorController& controller) { return body.Add<Animator>(controller.Share()); }
    static float Height(const Object& joint) { return joint.LocalPosition().y; }

    Object& body = Spawn();
    Object& arm = body.AddChild("Arm", kUp);
    Object& leg = body.AddChild("Leg");
    // A second joint named "Leg", deeper in the tree: a track must move both.
    Object& skinLeg = body.AddChild("Skin").AddChild("Leg");
};

TEST_F(AnimatorTest, LayersOverrideOnlyWhatTheyKeyAndTheRestReturnsToRest) {
    const Clip walk = Lifting("Arm", 2).Move("Leg", {{0, {0, 3, 0}}});
    Animator& animator = Animate(AnimatorController().Play(walk, {{"State", 1}}).Layer(0).Play(Lifting("Arm", 4)));
    animator.SetInteger("State", 1);
    animator.SetLayerWeight(1, 0.5f);
    Step();
    // The arm rests at 1 and keys are added to that: halfway between the walk's 2 and the layer's
    // 4 is 3, which gives 4.
    EXPECT_FLOAT_EQ(Height(arm), 1 + 3);
    // The upper layer has no key for the leg, so the walk keeps it at full height despite the
    // weight.
    EXPECT_FLOAT_EQ(Height(leg), 3);
    EXPECT_FLOAT_EQ(Height(skinLeg), 3);

    animator.SetInteger("State", 0);
    Step(2);
    // The clip fades out rather than stopping dead, so shortly after the change the leg is between
    // 3 and its rest.
    EXPECT_THAT(Height(leg), testing::AllOf(testing::Gt(0), testing::Lt(3)));
    Advance(0.5f);
    animator.SetLayerWeight(1, 0);
    Step();
    EXPECT_EQ(Height(arm), 1);
    EXPECT_EQ(Height(leg), 0);
}

TEST_F(AnimatorTest, RaisesEveryEventInOrderHoweverLongTheFrame) {
    Animator& animator = body.Add<Animator>(Clip::Looping(1).Raise(1, "c").Raise(0, "a").Raise(0.5f, "b"));
    std::string heard;
    for (const char* event : {"a", "b", "c"}) animator.On(event, [&heard, event] { heard += event; });
    animator.speed = 9;
    engine->Tick(0.3f);
    // 0.3 seconds at speed 9 is 2.7 seconds of clip: two whole loops and the third as far as "b"
    // at 2.5. The "c" at a loop's end comes before the "a" of the next.
    EXPECT_EQ(heard, "abcabcab");
}

TEST_F(AnimatorTest, AListenerPausesItOnTheSpotAndDeactivationRewindsIt) {
    Animator& animator = body.Add<Animator>(
        Clip::Once(0.2f).Move("Leg", {{0, {}}, {0.2f, {0, 2, 0}}}, Clip::Curve::Linear).Raise(0.1f, "Half"));
    animator.On("Half", [&] { animator.SetEnabled(false); });
    for (int play = 0; play < 2; ++play) {
        engine->Tick(0.3f);
        Advance(1);
        // "Half" comes at 0.1 of 0.2 seconds, where the leg is at 1 of 2. The tick is longer than
        // the clip, yet the pose must stay where the listener paused it.
        EXPECT_FLOAT_EQ(Height(leg), 1);
        animator.SetEnabled(true);
        Advance(1);
        EXPECT_FLOAT_EQ(Height(leg), 2);
        // The second round only stops at 1 again if this has put the clip back to its start.
        body.SetActive(false);
        body.SetActive(true);
    }
}

TEST_F(AnimatorTest, ATriggeredClipPlaysOnceAndReturnsToWhatTheConditionsPickByThen) {
    Animator& animator = Animate(AnimatorController()
                                     .Play(Lifting("Leg", 1), {{"Walk", true}})
                                     .OnTrigger("Slap", Clip::Once(1).Move("Leg", {{0, {0, 5, 0}}}).Raise(1, "End")));
    int ends = 0;
    animator.On("End", [&] { ++ends; });
    animator.SetTrigger("Slap");
    Step();
    // Set while the slap runs: the leg stays at 5 until the slap ends, then takes the 1 of the
    // clip whose condition now holds.
    animator.SetBool("Walk", true);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(Height(leg), 5);
    Advance(3);
    EXPECT_FLOAT_EQ(Height(leg), 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorTest, WarnsOnceOfAParameterThatNoClipReads) {
    Animator& animator =
        Animate(AnimatorController().Play(Lifting("Leg", 1), {{"Walk", true}}).OnTrigger("Slap", Lifting("Arm", 2)));
    animator.SetBool("Walk", true);
    animator.SetTrigger("Slap");
    EXPECT_THAT(logged, testing::IsEmpty());

    animator.SetBool("Wlak", true);
    animator.SetBool("Wlak", false);
    // Two calls with the unread name leave one message.
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("\"Wlak\"")));
}

TEST(ClipTest, ALoopRunsOnToItsFirstKeyWithoutOvershooting) {
    const Clip clip = Clip::Looping(1).Move("", {{0.25f, Vec3(0)}, {0.3f, Vec3(9)}, {0.75f, Vec3(10)}});
    const Clip::Track& track = clip.Tracks().front();
    // The loop runs from 10 at 0.75 to 0 at 1.25, so its seam lies halfway, at 5, whether reached
    // as 0 or as 1.
    EXPECT_NEAR(track.At(0).x, 5, 1e-4);
    EXPECT_NEAR(track.At(1).x, 5, 1e-4);
    // The steep climb to 9 just before the gentle one to 10 is where a smooth curve would swing
    // past its key.
    for (int i = 0; i < 100; ++i) EXPECT_LE(track.At(static_cast<float>(i) / 100).x, 10);
}

}  // namespace
}  // namespace brumvale
