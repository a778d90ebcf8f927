#pragma once

#include "engine/scene/Prefab.h"

namespace brumvale {

/// Keeps a paper table stocked. The table's child 0 is its model; the papers follow, the top one first.
class PaperPrinter : public Component {
public:
    Prefab paper;
    /// The bottom of the stack, on the table.
    Vec3 stack{0};
    float paperHeight = 0;
    int capacity = 0;
    float secondsPerPaper = 1;

private:
    int Stock() const { return Owner().ChildCount() - 1; }

    void Start() override {
        while (Stock() < capacity) Print();
        InvokeRepeating(&PaperPrinter::Print, secondsPerPaper, secondsPerPaper);
    }

    void Print() {
        if (Stock() >= capacity) return;
        const Vec3 top = stack + kUp * (paperHeight * static_cast<float>(Stock()));
        paper.Instantiate(Owner().ToWorld(top), Owner().Rotation(), &Owner()).SetSiblingIndex(1);
    }
};

}  // namespace brumvale
