/*
 * Runs a desk on two clocks: a repeating call that sends off a paper a second, and a routine that
 * lays out a dollar prop every three real seconds. Both look at the desk's children to see whether
 * papers are left. The repeating call goes on over an empty desk, where it stops the worker and
 * the money; when papers turn up, it starts them again through KeepWorking.
 */
#include "game/floor/desk/workDesk.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/AnimParams.h"

namespace brumvale {
namespace {

constexpr float kWarmUp = 2;
constexpr float kSubmitInterval = 1;
constexpr Seconds kBeforeDiscard{1};
constexpr RealSeconds kBetweenDollars{3};

const Vec3 kDollarScale{0.4f, 0.4f, 0.6f};
constexpr float kDollarGrowSeconds = 0.5f;
constexpr float kRowHeight = 0.5f;

Object& LastChild(const Object& parent) {
    return parent.Child(parent.ChildCount() - 1);
}

Routine Discard(Handle<Object> paper) {
    co_await kBeforeDiscard;
    // Checked after the wait, as the paper may be gone by then.
    if (paper) paper->Destroy();
}

}  // namespace

void workDesk::Work() {
    // Only the first call has the warm-up. Later ones find the repeating call in place and let the
    // money start at once.
    const bool first = !IsInvoking(&workDesk::DOSubmitPapers);
    if (first) InvokeRepeating(&workDesk::DOSubmitPapers, kWarmUp, kSubmitInterval);
    KeepWorking(first ? kWarmUp : 0);
}

void workDesk::ShowEmptySign(bool shown) const {
    LastChild(*Owner().Parent()).Get<MeshRenderer>()->SetEnabled(shown);
}

void workDesk::DOSubmitPapers() {
    if (Owner().ChildCount() > 0) {
        // Papers may have come long after their carrier stepped up, and none is used up for nothing.
        KeepWorking(0);
        StartRoutine(Discard(LastChild(Owner())));
        return;
    }
    female_anim->SetBool(AnimParams::Work, false);
    ShowEmptySign(true);
    // The routine may be asleep between two dollars. Stopping it lets KeepWorking start a new one
    // when papers return.
    StopRoutine(makeMoneyIE);
    YAxis = 0;
}

void workDesk::KeepWorking(float firstWait) {
    female_anim->SetBool(AnimParams::Work, true);
    // DOSubmitPapers comes here every second, and without this test each call would add another
    // stream of dollars.
    if (!IsRunning(makeMoneyIE)) makeMoneyIE = StartRoutine(MakeMoney(firstWait));
}

Routine workDesk::MakeMoney(float firstWait) {
    co_await RealSeconds{firstWait};
    while (Owner().ChildCount() > 0) {
        AddDollar();
        co_await kBetweenDollars;
    }
}

void workDesk::AddDollar() {
    const Object& spot = DollarPlace->Child(spotIndex);
    Object& dollar = Dollar.Instantiate(Flat(spot.Position()) + kUp * YAxis, spot.Rotation());
    Tween::Scale(dollar, kDollarScale, kDollarGrowSeconds).Eased(Ease::OutElastic);
    // With four spots, the fifth prop goes back to spot 0, half a unit higher.
    if (++spotIndex < DollarPlace->ChildCount()) return;
    spotIndex = 0;
    YAxis += kRowHeight;
}

}  // namespace brumvale
