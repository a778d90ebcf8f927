#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Animator;

/// A desk whose worker uses up papers and turns out dollar props. Its object is the desk top, the papers are its
/// children, and the last child of its parent is the sign that asks for more.
class workDesk : public Component {
public:
    /// Sets the worker going. Calling it again changes nothing while she is at it.
    void Work();

    void ShowEmptySign(bool shown) const;

    Wired<Animator> female_anim;
    /// Its children are the spots of one row of props.
    Wired<Object> DollarPlace;
    Prefab Dollar;

private:
    void DOSubmitPapers();
    void KeepWorking(float firstWait);
    Routine MakeMoney(float firstWait);
    void AddDollar();

    RoutineHandle makeMoneyIE;
    int spotIndex = 0;
    /// The height of the current row of props.
    float YAxis = 0;
};

}  // namespace brumvale
