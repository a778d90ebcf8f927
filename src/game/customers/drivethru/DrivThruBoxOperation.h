#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Animator;
class DonutStackCounter;

/// The drive-thru's packing table: it packs the donuts of its pan into boxes of four, and stacks those beside it.
class DrivThruBoxOperation : public Component {
public:
    static constexpr int kDonutsPerBox = 4;

    /// The finished boxes, bottom first.
    Handles<Object> BoxStack;
    /// The most boxes that may wait, now and for each model of the table.
    int maxCapacity = 0;
    std::vector<int> maxCapacityList;

    Wired<DonutStackCounter> _donutStackCounter;
    /// The donuts' places in the open box.
    Handles<Object> DropPos;
    /// The open box, which shows only during a run.
    Wired<Animator> packing_animator;
    Prefab BoxObj;
    Wired<Object> InstantiatePos;
    Wired<Object> BoxStackPos;
    float yOffset = 0.25f;

private:
    void Update() override;
    Routine DropDonutToBox();
    void HandleDonutDropAnimation(Object& donut, Object& slot);
    void InstantiateBoxAndMove();
    void ShowOpenBox(bool shown) const;
    Vec3 TopOfStack() const;

    /// A run is under way.
    bool canPackBox = false;
};

}  // namespace brumvale
