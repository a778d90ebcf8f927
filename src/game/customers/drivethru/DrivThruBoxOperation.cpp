/*
 * Turns four donuts at a time into a finished box. Update starts a run when the pan has enough
 * donuts and the stack has room, and canPackBox keeps runs from overlapping. A run throws the
 * donuts into the open box, waits for it to fold, replaces them with a single new box and throws
 * that onto the stack. It takes about 4.6 seconds, waits included.
 */
#include "game/customers/drivethru/DrivThruBoxOperation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"
#include "game/customers/drivethru/BoxJump.h"
#include "game/floor/kitchen/DonutStackCounter.h"

namespace brumvale {
namespace {

constexpr float kUnfoldSeconds = 0.2f;
constexpr float kBetweenDonuts = 0.25f;
constexpr float kFoldSeconds = 2.2f;
constexpr float kRestSeconds = 1.2f;
constexpr float kDonutDelay = 0.3f;
constexpr float kBoxDelay = 0.2f;
constexpr float kPackedScale = 0.65f;
constexpr float kShrinkSeconds = 0.15f;

}  // namespace

void DrivThruBoxOperation::Update() {
    if (canPackBox || Count(_donutStackCounter->donutAvailableList) < kDonutsPerBox) return;
    if (Count(BoxStack) < maxCapacity) StartRoutine(DropDonutToBox());
}

Routine DrivThruBoxOperation::DropDonutToBox() {
    canPackBox = true;
    ShowOpenBox(true);
    co_await Seconds{kUnfoldSeconds};

    Handles<Object> DonutInstantiatedObj;
    for (int donutNo = 0; donutNo < kDonutsPerBox; ++donutNo) {
        DonutInstantiatedObj.push_back(TakeLast(_donutStackCounter->donutAvailableList));
        HandleDonutDropAnimation(*DonutInstantiatedObj.back(), *DropPos.at(donutNo));
        co_await Seconds{kBetweenDonuts};
    }
    // Also gives the last donut time to land and shrink, 0.95 seconds after its throw, before the
    // donuts are destroyed below; the landing callbacks still refer to them.
    co_await Seconds{kFoldSeconds};

    for (const auto& donut : DonutInstantiatedObj) donut->Destroy();
    InstantiateBoxAndMove();
    ShowOpenBox(false);
    // Longer than the 0.7 seconds the box needs to land. It is therefore in BoxStack when Update
    // next compares the count with maxCapacity; with a shorter rest the stack could grow one too
    // high.
    co_await Seconds{kRestSeconds};
    canPackBox = false;
}

void DrivThruBoxOperation::HandleDonutDropAnimation(Object& donut, Object& slot) {
    BoxJump(donut, slot.Position(), kDonutDelay, [&donut, &slot] {
        donut.SetParent(&slot);
        Tween::Scale(donut, kPackedScale, kShrinkSeconds);
    });
}

void DrivThruBoxOperation::InstantiateBoxAndMove() {
    Object& box = BoxObj.InstantiateUnder(*InstantiatePos);
    BoxJump(box, TopOfStack(), kBoxDelay, [this, &box] {
        // Worked out again, as carriers may have taken boxes during the flight: thrown at a stack
        // of three it aims 0.75 up, but if two are gone it belongs at 0.25. The box itself is not
        // counted yet.
        box.SetPosition(TopOfStack());
        box.SetParent(BoxStackPos);
        BoxStack.emplace_back(box);
    });
}

void DrivThruBoxOperation::ShowOpenBox(bool shown) const {
    packing_animator->Owner().SetActive(shown);
    packing_animator->SetEnabled(shown);
}

Vec3 DrivThruBoxOperation::TopOfStack() const {
    return BoxStackPos->Position() + kUp * (yOffset * Count(BoxStack));
}

}  // namespace brumvale
