/*
 * Runs the same tests for donuts and for pizzas: products leave a machine, ride in a carrier's
 * hands and end in a pan. The bool parameter picks the product, and the helpers turn it into the
 * matching machine, hand list and pan, so the tests name neither kind. SetUp opens the area that
 * has the machine and waits until it is full, which each test relies on as its starting point.
 */
#include "content/animations/Controllers.h"
#include "content/shop/people/Player.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/floor/kitchen/DonutMakerBehaviour.h"
#include "game/floor/kitchen/DonutPickBehaviour.h"
#include "game/floor/kitchen/DonutStackCounter.h"
#include "game/floor/kitchen/PizzaPickBehaviour.h"
#include "game/floor/kitchen/PizzaStackCounter.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

/// Donuts and pizzas take the same way, from a machine through the hands to a pan.
class Carrying : public FloorFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Open(Pizzas() ? AreaId::PizzaCounter : AreaId::TableB);
        ASSERT_TRUE(AdvanceUntil([] { return Count(Maker().products) == Maker().limit; }, 30));
    }

    static bool Pizzas() { return GetParam(); }
    static const Product& Kind() { return Pizzas() ? kPizzas : kDonuts; }
    // The product description holds a pointer to the member list, so one expression reaches the
    // donuts or the pizzas of whichever carrier is given.
    static Handles<Object>& Held(PlayerController& carrier = Carrier()) { return carrier.*Kind().inHand; }
    static ProductMaker& Maker() { return *Area().maker; }

    // Takes the first live pick area of the right kind. An area counts as a pizza one if it has a
    // PizzaPickBehaviour and as a donut one otherwise; finding none throws, since no reference
    // could be returned.
    static PickArea& Area() {
        for (PickArea* area : All<PickArea>()) {
            if (area->IsLive() && Pizzas() == (area->Owner().Get<PizzaPickBehaviour>() != nullptr)) return *area;
        }
        throw std::logic_error("no such machine is built");
    }

    // The second half of the pair is a reference to the pan's own list, so a count taken through
    // it is up to date.
    static std::pair<Vec3, Handles<Object>&> Pan() {
        PizzaStackCounter& pizzas = *Game().pizzaCafeCounter->pizzaQueueCounter->pizzaStackCounter;
        if (Pizzas()) return {pizzas.Owner().Position(), pizzas.pizzaAvailableList};
        DonutStackCounter& donuts = *DonutCounter().donutStackCounter;
        return {donuts.Owner().Position(), donuts.donutAvailableList};
    }
};

TEST_P(Carrying, AFullMachineWaitsFillsTheHandsToTheirLimitAndResumes) {
    // The machine is full already; six more seconds must not push it over its limit.
    Advance(6);
    EXPECT_EQ(Count(Maker().products), Maker().limit);
    EXPECT_TRUE(Maker().maxObject->IsActive());

    StandAt(Area().Owner().Position());
    Advance(0.5f);
    EXPECT_EQ(Count(Held()), 2);
    EXPECT_TRUE(Carrier().maxObject->IsActive());
    EXPECT_FALSE(Maker().maxObject->IsActive());
    // Two products went into the hands, and the machine makes up for them while the player still
    // stands there with no room for more.
    EXPECT_TRUE(AdvanceUntil([] { return Count(Maker().products) == Maker().limit; }, 8));

    StandAt(Pan().first);
    Advance(1);
    EXPECT_EQ(Count(Pan().second), 2);
    EXPECT_TRUE(Carrier().IsEmptyHanded());
    EXPECT_FALSE(Carrier().maxObject->IsActive());
}

TEST_P(Carrying, HandsHoldOneKindAndRestackAfterARemoval) {
    const Product& other = Pizzas() ? kDonuts : kPizzas;
    // One product of the other kind is enough to keep the hands from taking this one.
    Hand(Carrier(), other, 1);
    StandAt(Area().Owner().Position());
    Advance(1);
    EXPECT_TRUE(Held().empty());

    (Carrier().*other.remove)()->Destroy();
    Advance(1);
    (Carrier().*Kind().remove)()->Destroy();
    Advance(1);
    // The wait after each removal refills the hands. The gap between the two products then shows
    // that the stack has closed up around the one taken out.
    ASSERT_EQ(Count(Held()), 2);
    EXPECT_FLOAT_EQ(Held()[1]->LocalPosition().y - Held()[0]->LocalPosition().y, Kind().carriedHeight);
}

TEST_P(Carrying, ACarrierWhoHasLeftIsNotFilledFromAfar) {
    // Room for nine makes sure that it is the distance, and not full hands, that stops the filling
    // after the first product.
    Carrier().SetCapacity(9);
    StandAt(Area().Owner().Position());
    StepAway();
    Advance(5);
    ASSERT_EQ(Count(Held()), 1);
    EXPECT_EQ(Held()[0]->Parent(), Carrier().*Kind().anchor);
}

TEST_P(Carrying, APanEmptiesTwoCarriersOneOfThemAnEmployeeWithoutTasks) {
    Object& employee = Spawn("Employee", Pan().first);
    // Kept inactive until the tag, collider and carrier are in place, so the employee reaches the
    // pan complete and in the same moment as the player.
    employee.SetActive(false);
    employee.SetTag(Tags::Employee);
    employee.Add<CapsuleCollider>(ColliderKind::Body, 0.4f, 2.0f);
    PlayerController& second = AddCarrier(employee, employee.Add<Animator>(animations::Employee()), {});
    Hand(second, Kind(), 3);
    Hand(Carrier(), Kind(), 4);

    StandAt(Pan().first);
    employee.SetActive(true);
    Advance(2);
    // 3 + 4 = 7 products, so neither carrier's were lost or counted twice.
    EXPECT_EQ(Count(Pan().second), 7);
    EXPECT_TRUE(Held().empty() && Held(second).empty());
}

// The parameter false gives the tests named Donuts, true those named Pizzas.
INSTANTIATE_TEST_SUITE_P(, Carrying, testing::Bool(),
                         [](const auto& test) { return test.param ? "Pizzas" : "Donuts"; });

}  // namespace
}  // namespace brumvale
