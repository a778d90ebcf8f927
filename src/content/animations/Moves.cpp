/*
 * Makes the clips of people as keyed offsets of named body parts. Small helpers lay down what
 * several moves share, such as breathing, a stride, seated legs or mirrored arms, and each move
 * then adds its own tracks. The looping moves lean on Swing, which leaves out the final return to
 * the first pose because the loop itself closes it. Several one-shot clips begin or end on the
 * pose of a looping one, so a change to either has to be made in both.
 */
#include "content/animations/Moves.h"

#include "content/animations/Keys.h"
#include "content/models/People.h"

namespace brumvale::animations::moves {
namespace {

const Vec3 kOpen{1};
const Vec3 kShut{1.3, 0.2, 1};
const Vec3 kWide{1.3, 1.3, 1};
// Cancels a shrink by kPocketed, since the two multiply to 1; the scowl and the phone are shown
// with it.
const Vec3 kBroughtOut{1 / models::kPocketed};
/// Turns a rotation of the right side into its mirror image.
const Vec3 kToLeft{1, -1, -1};

/// Both arms alike.
Clip& Arms(Clip& clip, Clip::Keys right) {
    // The right arm gets a copy of the keys, because the same list is then mirrored in place for
    // the left. Pitch stays while yaw and roll change sign: {-4, 0, 18} becomes {-4, 0, -18}.
    clip.Rotate("RightArm", right);
    for (auto& key : right) key.value *= kToLeft;
    return clip.Rotate("LeftArm", std::move(right));
}

/// Each limb does what the other did half a beat before.
Clip& Alternate(Clip& clip, const std::string& limb, Vec3 a, Vec3 b, int times = 1) {
    // The left limb starts at the mirrored `b` while the right starts at `a`. In Walk the right
    // arm goes from {-36, 0, 15} to {36, 0, 15} as the left goes from {36, 0, -15} to {-36, 0,
    // -15}.
    clip.Rotate("Right" + limb, Swing(clip.Length(), a, b, times));
    return clip.Rotate("Left" + limb, Swing(clip.Length(), b * kToLeft, a * kToLeft, times));
}

Clip& Blink(Clip& clip) {
    // The blink sits at the end of the clip, which has to last longer than 0.3 s or the second key
    // would fall at or before the first. In a clip of 3.6 s the eyes stay open until 3.3, are shut
    // at 3.38 and open again at 3.48.
    const float end = clip.Length();
    return clip.Scale("Eyes", {{0, kOpen}, {end - 0.3f, kOpen}, {end - 0.22f, kShut}, {end - 0.12f, kOpen}},
                      Clip::Curve::Linear);
}

Clip& Seated(Clip& clip) {
    return clip.Hold("LeftLeg", {-72, -6, 0}).Hold("RightLeg", {-72, 6, 0});
}

Clip& HoldingArms(Clip& clip) {
    return Arms(clip, Still({-84, -3, 0}));
}

Clip Breathing(float seconds) {
    // The helpers return a reference to the clip they were given, so a local one is filled here
    // and copied out by the return.
    Clip clip = Clip::Looping(seconds);
    clip.Move("Body", Swing(seconds, {}, {0, -0.03, 0}, 2));
    return Blink(clip);
}

Clip Stride(float seconds, float reach, float bounce, float lean) {
    Clip clip = Clip::Looping(seconds);
    // The legs are furthest apart at the start and at half time, and the hips, with two swings,
    // are lowest at just those moments and highest as the legs pass. The head pitches against the
    // lean of the body, so the face stays level.
    Alternate(clip, "Leg", {reach, 0, 0}, {-reach, 0, 0});
    clip.Move("Hips", Swing(seconds, {0, -0.03, 0}, {0, bounce, 0}, 2));
    clip.Rotate("Body", Swing(seconds, {lean, -5, 2}, {lean, 5, -2}));
    return clip.Rotate("Head", Swing(seconds, {-lean, 4, -3}, {-lean, -4, 3}));
}

}  // namespace

Clip Idle() {
    Clip clip = Breathing(3.6);
    clip.Rotate("Head", Swing(3.6, {0, -11, 2}, {0, 11, -2}));
    return Arms(clip, Swing(3.6, {0, 0, 13}, {-4, 0, 18}, 2));
}

Clip Walk() {
    Clip clip = Stride(0.62, 38, 0.06, 3);
    // The right arm starts forward while the right leg starts back, so arm and leg on one side
    // always oppose each other.
    return Alternate(clip, "Arm", {-36, 0, 15}, {36, 0, 15});
}

Clip Run() {
    Clip clip = Stride(0.44, 60, 0.14, 10);
    return Alternate(clip, "Arm", {-70, 0, 18}, {55, 0, 22});
}

Clip Hold() {
    // The pose never changes, so the length of 1 s has no visible effect. Legs and hips are left
    // without keys, which lets a walk below show through.
    Clip clip = Clip::Looping(1);
    return HoldingArms(clip).Hold("Body", {-3, 0, 0});
}

Clip Carry() {
    Clip clip = Breathing(3.6);
    return HoldingArms(clip);
}

Clip RunCarrying() {
    // Without a lean, and with a lower bounce than Run, the body stays upright behind the load.
    Clip clip = Stride(0.44, 60, 0.1, 0);
    return HoldingArms(clip);
}

Clip Sit() {
    Clip clip = Breathing(4);
    clip.Rotate("Head", Swing(4, {0, -16, 4}, {0, 16, -4}));
    return Arms(Seated(clip), Still({-72, 0, 0}));
}

Clip Eat() {
    Clip clip = Clip::Looping(1.6);
    Alternate(clip, "Leg", {-80, 6, 0}, {-60, 6, 0}, 2);
    // One hand is up while the other is down. The head nods four times in 1.6 s and its squash
    // below keeps the same beat.
    Alternate(clip, "Arm", {-78, 0, 0}, {-122, -32, 0});
    clip.Rotate("Body", Swing(1.6, {7, -5, 0}, {7, 5, 0})).Rotate("Head", Swing(1.6, {3, 0, 0}, {-9, 0, 0}, 4));
    return clip.Scale("Head", Swing(1.6, Vec3(1), {1.04, 0.96, 1}, 4));
}

Clip Type() {
    Clip clip = Clip::Looping(2.4);
    // Eight strokes in 2.4 s give each hand one every 0.3 s, half a stroke apart.
    Alternate(Seated(clip), "Arm", {-76, -10, 0}, {-94, -10, 0}, 8);
    return Blink(clip).Hold("Body", {8, 0, 0}).Rotate("Head", Swing(2.4, {-4, -9, 0}, {0, 9, 0}));
}

Clip SleepSeated() {
    Clip clip = Clip::Looping(2.8);
    Arms(Seated(clip), Still({8, 0, 30})).Scale("Eyes", Still(kShut));
    clip.Rotate("Body", Swing(2.8, {-9, 0, 6}, {-14, 0, 6})).Scale("Body", Swing(2.8, Vec3(1), Vec3(1.05)));
    return clip.Rotate("Head", Swing(2.8, {-4, 0, 24}, {-16, 0, 17}));
}

Clip WakeSeated() {
    Clip clip = Clip::Once(1.3);
    // The arms start where SleepSeated holds them, {8, 0, 30}, and end where Sit holds them, {-72,
    // 0, 0}, so that the change from one to the other shows no jump.
    Arms(Seated(clip), {{0, {8, 0, 30}}, {0.18, {-20, 0, 140}}, {0.8, {-10, 0, 125}}, {1.3, {-72, 0, 0}}});
    clip.Move("Hips", {{0, {}}, {0.16, {0, 0.4, 0}}, {0.36, {}}});
    clip.Scale("Eyes", {{0, kWide}, {1, kWide}, {1.3, kOpen}});
    return clip.Rotate("Head", {{0.3, {}}, {0.5, {0, 35, 0}}, {0.75, {0, -35, 0}}, {1, {}}});
}

Clip Strain() {
    Clip clip = Clip::Looping(1.4);
    Arms(Seated(clip), Still({-48, -8, 0})).Scale("Eyes", Swing(1.4, kShut, kOpen));
    return clip.Rotate("Body", Swing(1.4, {16, 0, 0}, {4, 0, 0}))
        .Rotate("Head", Swing(1.4, {-10, 0, 3}, {-10, 0, -3}, 5));
}

Clip Stamp() {
    Clip clip = Clip::Looping(0.9);
    Alternate(clip, "Leg", {-42, 0, 8}, {0, 0, 4}, 2);
    // Four small hops against two leg swings bring the hips down each time the legs reach the end
    // of a swing.
    Arms(clip, Swing(0.9, {20, 0, 32}, {10, 0, 52}, 4)).Move("Hips", Swing(0.9, {}, {0, 0.08, 0}, 4));
    return clip.Rotate("Head", Swing(0.9, {6, -24, 0}, {6, 24, 0}, 2)).Scale("Scowl", Still(kBroughtOut));
}

Clip ShakeFist() {
    Clip clip = Clip::Looping(0.8);
    clip.Rotate("RightArm", Swing(0.8, {-140, 62, 0}, {-100, 45, 0}, 3)).Hold("LeftArm", {20, 0, -35});
    clip.Rotate("Body", Swing(0.8, {10, -12, 0}, {3, -8, 0}, 3)).Move("Hips", Swing(0.8, {}, {0, 0.16, 0}, 2));
    return clip.Scale("Scowl", Still(kBroughtOut));
}

Clip Phone() {
    Clip clip = Clip::Looping(2.4);
    clip.Scale("Phone", Still(kBroughtOut)).Hold("RightArm", {22, 0, 152});
    // Keyed directly and not through Arms, so yaw and roll already carry the signs of the left
    // side.
    clip.Rotate("LeftArm", Swing(2.4, {-25, 0, -25}, {-70, -35, -20}, 3));
    clip.Rotate("Head", Swing(2.4, {-8, 0, -8}, {4, 0, -5}, 4));
    return clip.Rotate("Hips", Swing(2.4, {0, -95, 0}, {0, -140, 0}));
}

Clip Film() {
    // Only the left arm has keys, so the clip can go over any other move.
    return Clip::Looping(2.6).Rotate("LeftArm", Swing(2.6, {-118, -38, 0}, {-126, -22, 0}));
}

Clip Fidget() {
    Clip clip = Clip::Looping(0.7);
    Alternate(clip, "Leg", {-22, -25, -9}, {6, -25, -9});
    Arms(clip, Still({-38, -42, 0})).Move("Hips", Swing(0.7, {0, -0.06, 0}, {0, 0.05, 0}, 2));
    return clip.Rotate("Body", Swing(0.7, {14, 0, 7}, {14, 0, -7})).Hold("Head", {-14, 0, 0});
}

Clip Doze() {
    Clip clip = Clip::Looping(2.8);
    Arms(clip, Swing(2.8, {-16, 0, 8}, {-6, 0, 12})).Scale("Eyes", Still(kShut));
    clip.Rotate("Hips", Swing(2.8, {0, 0, -4}, {0, 0, 4})).Rotate("Body", Swing(2.8, {12, 0, 0}, {3, 0, 0}));
    // The head sinks for 2.1 s, jerks up within 0.3 s and has the last 0.4 s to return to its
    // first key.
    return clip.Rotate("Head", {{0, {4, 0, 14}}, {2.1, {22, 0, 20}}, {2.4, {-6, 0, 8}}});
}

Clip Slapped() {
    Clip clip = Clip::Once(1.2);
    Arms(clip, {{0.15, {0, 0, 12}}, {0.35, {0, 0, 125}}, {0.8, {0, 0, 95}}, {1.2, {0, 0, 14}}});
    // A full turn ends facing the way it began. The hop lies inside it, from 0.2 to 0.7 s.
    clip.Rotate("Hips", {{0.2, {}}, {0.75, {0, 360, 0}}}).Move("Hips", {{0.2, {}}, {0.45, {0, 0.55, 0}}, {0.7, {}}});
    clip.Rotate("Head", {{0.15, {}}, {0.28, {0, 50, -20}}, {0.8, {0, -25, 10}}, {1, {0, 20, 0}}, {1.2, {}}});
    // The eyes start shut, as Doze leaves them, and stay wide from 0.25 s on.
    return clip.Hold("Body", {}).Scale("Eyes", {{0.15, kShut}, {0.25, kWide}});
}

Clip Slap() {
    Clip clip = Clip::Once(0.6);
    clip.Rotate("RightArm", {{0, {0, 0, 20}}, {0.16, {-115, 115, 0}}, {0.3, {-110, -45, 0}}, {0.6, {0, 0, 14}}});
    // The arm is at its largest at 0.25 s, just before the blow lands at 0.3 s.
    clip.Scale("RightArm", {{0.1, Vec3(1)}, {0.25, Vec3(1.5)}, {0.5, Vec3(1)}});
    return clip.Rotate("Body", {{0, {}}, {0.16, {-6, 38, 0}}, {0.3, {12, -40, 0}}, {0.6, {}}});
}

Clip Rouse() {
    Clip clip = Clip::Once(0.9);
    // In a clip that runs once, Swing's missing return shows: the last of the six keys is at 0.75
    // s, on the second pose.
    Arms(clip, Swing(0.9, {-105, 38, 0}, {-105, -28, 0}, 3));
    return clip.Rotate("Body", {{0, {}}, {0.2, {16, 0, 0}}, {0.7, {16, 0, 0}}, {0.9, {}}});
}

Clip BackFlip() {
    Clip clip = Clip::Once(1.4);
    clip.Move("Hips", {{0, {}}, {0.22, {0, -0.2, 0}}, {0.62, {0, 1.9, 0}}, {1.02, {0, -0.15, 0}}, {1.2, {}}});
    // The turn works only if keys are blended as angles, because -360 and 0 are the same
    // orientation. For that reason the end needs no way back.
    clip.Rotate("Hips", {{0, {}}, {0.25, {14, 0, 0}}, {0.98, {-360, 0, 0}}});
    const Clip::Keys tuck{{0, {}}, {0.22, {-40, 0, 0}}, {0.35, {}}, {0.62, {-85, 0, 0}}, {1, {-25, 0, 0}}, {1.2, {}}};
    // Both legs can share the keys unmirrored, since yaw and roll are 0 throughout.
    clip.Rotate("LeftLeg", tuck).Rotate("RightLeg", tuck);
    return Arms(clip,
                {{0, {0, 0, 14}}, {0.22, {50, 0, 20}}, {0.45, {-140, 20, 0}}, {0.9, {-40, 0, 60}}, {1.2, {0, 0, 135}}});
}

Clip Skate() {
    Clip clip = Clip::Looping(1.4);
    // The left leg's roll is negative and the right one's positive, which spreads both outwards.
    Alternate(clip, "Arm", {0, 0, 55}, {0, 0, 85}).Hold("LeftLeg", {0, 0, -20}).Hold("RightLeg", {0, 0, 20});
    clip.Move("Hips", Swing(1.4, {0, -0.04, 0}, {0, -0.08, 0}, 2));
    return clip.Rotate("Body", Swing(1.4, {10, -20, 8}, {4, -20, -2})).Hold("Head", {-6, -42, 0});
}

Clip Glide() {
    Clip clip = Clip::Looping(1.6);
    Alternate(clip, "Arm", {28, 0, 42}, {28, 0, 62}).Hold("LeftLeg", {0, 0, -10}).Hold("RightLeg", {0, 0, 10});
    return clip.Rotate("Body", Swing(1.6, {14, 0, 5}, {14, 0, -5})).Hold("Head", {-12, 0, 0});
}

Clip Pose() {
    Clip clip = Breathing(3);
    Arms(clip, Still({12, 0, 34})).Hold("LeftLeg", {0, 0, -7}).Hold("RightLeg", {0, 0, 7});
    return clip.Rotate("Body", Swing(3, {-4, -12, 0}, {-4, 12, 0})).Rotate("Head", Swing(3, {8, 8, 5}, {8, -8, -5}));
}

Clip Twirl() {
    Clip clip = Clip::Once(1.5);
    clip.Rotate("Hips", {{0, {}}, {0.7, {0, 360, 0}}}).Move("Hips", {{0, {}}, {0.3, {0, 0.4, 0}}, {0.6, {}}});
    clip.Rotate("Head", {{0.6, {}}, {0.85, {24, 35, 0}}, {1.2, {24, -35, 0}}, {1.5, {}}});
    // Begins with the roll of Pose's arms and ends exactly on them, {12, 0, 34}, so Pose can take
    // over without a jump.
    return Arms(clip, {{0, {0, 0, 34}}, {0.3, {0, 0, 110}}, {0.9, {-45, 0, 60}}, {1.5, {12, 0, 34}}});
}

Clip Serve() {
    Clip clip = Breathing(2.4);
    // Five quick movements of the right hand go with one slow reach of the left.
    clip.Rotate("RightArm", Swing(2.4, {-84, -8, 0}, {-104, -12, 0}, 5));
    clip.Rotate("LeftArm", Swing(2.4, {-30, 0, -15}, {-100, -20, 0}));
    return clip.Rotate("Head", Swing(2.4, {4, 8, 0}, {-8, -8, 4}));
}

Clip Talk() {
    Clip clip = Breathing(2);
    Alternate(clip, "Arm", {-25, 0, 20}, {-80, 35, 10}, 2);
    return clip.Rotate("Head", Swing(2, {5, 0, 4}, {-8, 0, -4}, 4));
}

Clip ShakeHands() {
    Clip clip = Clip::Looping(0.8);
    clip.Rotate("RightArm", Swing(0.8, {-72, -28, 0}, {-100, -28, 0}, 2)).Hold("LeftArm", {10, 0, -16});
    return clip.Hold("Body", {9, -12, 0}).Rotate("Head", Swing(0.8, {-2, 10, 0}, {-12, 10, 0}));
}

Clip Cheer() {
    Clip clip = Clip::Looping(0.6);
    // One jump for each swing of the arms: both peak at 0.3 s, when the legs are spread as well.
    Arms(clip, Swing(0.6, {0, 0, 100}, {0, 0, 145})).Move("Hips", Swing(0.6, {}, {0, 0.5, 0}));
    return clip.Rotate("LeftLeg", Swing(0.6, {}, {15, 0, -20})).Rotate("RightLeg", Swing(0.6, {}, {15, 0, 20}));
}

Clip Wave() {
    Clip clip = Breathing(2);
    clip.Rotate("RightArm", Swing(2, {0, 0, 95}, {0, 0, 135}, 4)).Hold("LeftArm", {0, 0, -14});
    return clip.Hold("Head", {0, 0, 9});
}

}  // namespace brumvale::animations::moves
