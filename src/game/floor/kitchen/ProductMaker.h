#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Animator;
class AudioSource;

/// A machine that stacks up donuts or pizzas, one per cycle of its animation, until it holds its limit.
class ProductMaker : public Component {
public:
    /// Makes one product at `instantiatePoint` and lets it hop onto the stack at `place`. A full machine stops.
    void Make(const Object& instantiatePoint, Handle<Object> place);

    /// Takes the top product off the stack.
    Object& Pick();

    /// Those that have landed, bottom first.
    Handles<Object> products;
    int limit = 1;
    /// The looks, used in turn.
    std::vector<Prefab> prefabs;
    std::vector<float> machineSpeeds;
    Wired<Object> parentObject;
    Handles<Animator> animators;
    Handles<AudioSource> audioSources;
    Wired<Object> maxObject;
    bool start = true;

protected:
    explicit ProductMaker(float productHeight) : offsetValue(productHeight) {}

    /// Runs at the speed of a model; -1 is the default model.
    void SetMakingSpeed(int index);
    void OnPicked();

    /// On the stack or on the way there.
    int made = 0;
    bool canCreate = true;

private:
    void Update() override;

    Vec3 TopOf(const Object& place) const;

    float offsetValue;
    int currentIndex = 0;
};

}  // namespace brumvale
