/*
 * Covers orders that are packed and carried off: the player stocks a shelf, and whoever stands at
 * its counter packs from it for the customer at the head of the line. An order is paid once, when
 * all of it is packed, and leaves as one parcel for each kind of food. Pizzas are part of the
 * orders only after the pizza counter has been bought.
 */
#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customers/takeaway/PickUpParcel.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"
#include "game/floor/kitchen/PickUpStackCounter.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

class TakeAway : public FloorFixture {
protected:
    static PickUpStackCounter& Shelf() { return *Game().pickUpStackCounter; }
    static PickUpQueueCounter& Counter() { return *Shelf().pickUpQueueCounter; }
    static int Sold() { return Counter()._moneyStockPile->donutsSold; }

    Handle<PickUpCustomerController> FirstCustomer() {
        // Being in line is not enough: the customer has to have reached the head before an order
        // can be served.
        EXPECT_TRUE(AdvanceUntil([] { return !Counter().QueueLine.empty() && Counter().Head().topQueueReaced; }, 40));
        return Counter().Head();
    }

    void Bring(const Product& product, int count) {
        Hand(Carrier(), product, count);
        StandAt(Shelf().Owner().Position());
        // The time grows with the load, so that everything is on the shelf on return: 10 items get
        // 0.5 + 1.2 = 1.7 s.
        Advance(0.5f + 0.12f * static_cast<float>(count));
    }
};

TEST_F(TakeAway, TheShelfTakesMoreThanItAsksEmployeesFor) {
    Open(AreaId::TakeAway);
    EXPECT_TRUE(Shelf().isServing && Shelf().CanHaveMoreDonuts() && Counter().donutStick->IsActive());
    EXPECT_FALSE(Counter().pizzaStick->IsActive()) << "no pizzas are sold yet";

    Bring(kDonuts, Counter().maxDonutLimit + 1);
    // The limit only stops the shelf from asking for more; it takes one beyond it. DonutsHeld()
    // includes those that are merely counted, so it can exceed the length of the list of drawn
    // ones.
    EXPECT_EQ(Shelf().DonutsHeld(), Counter().maxDonutLimit + 1);
    EXPECT_LE(static_cast<float>(Count(Shelf().donutAvailableList)) * kDonutHeight, Surplus::kTallest)
        << "the rest is counted, not stacked into the sky";
    EXPECT_FALSE(Shelf().CanHaveMoreDonuts() || Counter().donutStick->IsActive());
    EXPECT_TRUE(Shelf().CanHaveMorePizzas());
}

TEST_F(TakeAway, ADonutOrderIsPackedPaidCarriedOffAndReplaced) {
    Open(AreaId::TakeAway);
    const auto customer = FirstCustomer();
    const int order = customer->initialDonutRequirement;
    EXPECT_EQ(customer->initialPizzaRequirement, 0);
    EXPECT_EQ(customer->donutRequired_text->GetText(), std::to_string(order));
    Bring(kDonuts, order);
    // Stock alone must not start the packing, as the player is at the shelf and nobody is at the
    // counter.
    Advance(2);
    EXPECT_TRUE(customer->npc_donut_inhandList.empty()) << "served without a seller";

    StandAt(Counter().Owner().Position());
    ASSERT_TRUE(AdvanceUntil([] { return Sold() > 0; }, 4));
    EXPECT_EQ(Sold(), order);
    EXPECT_TRUE(Counter().donutStick->IsActive());
    const Handle<PickUpParcel> parcel = customer->Owner().GetAll<PickUpParcel>().at(0);
    // The parcel hangs on the customer's hand and so moves along with him.
    EXPECT_EQ(parcel->Owner().Parent(), customer->HandPos);
    EXPECT_EQ(parcel->itemPos->ChildCount(), order);

    EXPECT_TRUE(AdvanceUntil([&] { return !customer && !parcel; }, 25));
    EXPECT_TRUE(Counter().Head().topQueueReaced);
    // By the time he has gone, the line is full again, with one customer for each place in it.
    EXPECT_EQ(Counter().QueueLine.size(), Counter().BuyerLinePos.size());
}

TEST_F(TakeAway, AServeStepWhoseItemIsGoneEndsAndTheNextOneServes) {
    Open(AreaId::TakeAway);
    const auto customer = FirstCustomer();
    Bring(kDonuts, 1);
    StandAt(Counter().Owner().Position());
    // A filling dial shows that a serve step is under way. Only then is its donut taken off the
    // shelf, so the step has to find it missing at its end.
    ASSERT_TRUE(AdvanceUntil([] { return Counter().radialFill->fillAmount > 0; }, 2));
    TakeLast(Shelf().donutAvailableList)->Destroy();
    Advance(1);
    // TotalDonutRequired counts down as items are packed while the initial number stays, so
    // equality means that the failed step was not counted.
    EXPECT_EQ(customer->TotalDonutRequired, customer->initialDonutRequirement);

    Bring(kDonuts, customer->initialDonutRequirement);
    StandAt(Counter().Owner().Position());
    EXPECT_TRUE(AdvanceUntil([] { return Sold() > 0; }, 6));
}

TEST_F(TakeAway, OnceTheOvenRunsPizzasComeFirstAndThePayIsForBoth) {
    Open(AreaId::PizzaCounter);
    const auto customer = FirstCustomer();
    const int pizzas = customer->initialPizzaRequirement;
    ASSERT_THAT(pizzas, testing::AnyOf(1, 2));
    Bring(kDonuts, 4);
    StandAt(Counter().Owner().Position());
    Advance(3);
    // A seller and donuts are both there for 3 s, yet none is packed, because the order's pizzas
    // have to come first.
    EXPECT_EQ(Count(Shelf().donutAvailableList), 4);
    EXPECT_TRUE(Counter().pizzaStick->IsActive());

    Bring(kPizzas, pizzas);
    StandAt(Counter().Owner().Position());
    ASSERT_TRUE(AdvanceUntil([] { return Sold() > 0; }, 6));
    // The sale covers both kinds at once: 2 pizzas and 3 donuts, for example, would be booked as
    // 5.
    EXPECT_EQ(Sold(), pizzas + customer->initialDonutRequirement);
    EXPECT_EQ(customer->Owner().GetAll<PickUpParcel>().size(), 2u);
    EXPECT_EQ(customer->donutHandPos->ChildCount(), 1);
}

}  // namespace
}  // namespace brumvale
