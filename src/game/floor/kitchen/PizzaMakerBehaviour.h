#pragma once

#include "engine/scene/Wired.h"
#include "game/floor/kitchen/ProductMaker.h"

namespace brumvale {

/// A pizza oven. The first one to start opens the pizza wing for business.
class PizzaMakerBehaviour : public ProductMaker {
public:
    PizzaMakerBehaviour() : ProductMaker(kPizzaHeight) {}

    void Makepizza() { Make(*instantiatePoint, pizzaPlace); }
    void SetPizzaMakingSpeed(int index) { SetMakingSpeed(index); }

    Handles<Object>& pizzaList = products;
    int& pizzaMax = limit;
    const int& pizzaMade = made;
    const bool& canCreatePizza = canCreate;
    std::vector<Prefab>& pizzaPrefeb = prefabs;
    Wired<Object> instantiatePoint;
    Wired<Object> pizzaPlace;

private:
    static constexpr float kPizzaHeight = 0.15f;

    void Start() override;
};

}  // namespace brumvale
