#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"
#include "game/customers/LineCounter.h"
#include "game/customers/LookPicker.h"
#include "game/customers/takeaway/PickUpCustomerController.h"

namespace brumvale {

class PickUpParcel;
class PickUpStackCounter;

/// The take-away counter, which only the player serves. It makes its own customers, and packs an order's pizzas into a
/// box and then its donuts into a parcel.
class PickUpQueueCounter : public LineCounter<PickUpCustomerController> {
public:
    void IncreaseNumberOfDonut() { ++AvailableDonutOnPan; }
    void IncreaseNumberOfPizza() { ++AvailablePizzaOnPan; }
    /// The head of the line holds the parcel of `product`.
    void OnParcelDelivered(const Product& product);

    /// What the head of the line is to be served next.
    const Product& Wanted() const;
    /// Pizzas alone do not count: every order has donuts.
    bool HasStock() const override;

    Wired<PickUpStackCounter> pickUpStackCounter;
    /// How much the employees put on the shelf.
    int maxDonutLimit = 0;
    int maxPizzaLimit = 0;
    // Shown while the shelf has none.
    Wired<Object> donutStick;
    Wired<Object> pizzaStick;

    /// Where its customers come from, and leave.
    Wired<Object> initPoint;
    std::vector<Prefab> pickUpCustomerControllerPrefabs;
    Prefab parcelPrefab;
    Wired<Object> parcelInitPoint;
    Prefab parcelPizzaPrefab;
    Wired<Object> pizzaPackingPoint;

private:
    /// The fields that belong to one product.
    struct Packing {
        Handles<Object>& shelf;
        int& available;
        const Prefab& parcel;
        Object& point;
    };

    void Start() override;
    void Update() override;
    Packing PackingOf(const Product& product);
    Routine InstantiateNPCs();
    PickUpCustomerController& CreateCustomer();
    Routine ServeStep(const Product* product);
    void ThrowIntoParcel(const Product& product);
    void SnapToParcel(const Product& product, Object& item);
    Routine QueueRestart();

    LookPicker looks;
    /// The open parcel; the donuts' is not opened until the pizzas' has been handed over.
    Handle<PickUpParcel> tempParcel;
    int AvailableDonutOnPan = 0;
    int AvailablePizzaOnPan = 0;
};

}  // namespace brumvale
