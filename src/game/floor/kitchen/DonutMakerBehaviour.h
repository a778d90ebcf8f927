/*
 * Gives the members of ProductMaker donut names, with methods that forward and references that
 * share the base's state.
 */
#pragma once

#include "game/floor/Product.h"
#include "game/floor/kitchen/ProductMaker.h"

namespace brumvale {

/// The production state of a donut machine.
class DonutMakerBehaviour : public ProductMaker {
public:
    DonutMakerBehaviour() : ProductMaker(kDonutHeight) {}

    void SetDonutMakingSpeed(int index) { SetMakingSpeed(index); }
    void OnDonutPicked() { OnPicked(); }

    // These bind to this object's own base fields, so a memberwise copy would refer to the
    // source's fields.
    Handles<Object>& donutList = products;
    int& donutMax = limit;
    const int& donutMade = made;
    const bool& canCreateDonut = canCreate;
    std::vector<Prefab>& donutPrefeb = prefabs;
};

}  // namespace brumvale
