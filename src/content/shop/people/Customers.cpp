/*
 * Builds the templates of the dine-in customers and hands them to the game and to the pizza queue.
 * A template is a recipe that runs on a new object: it adds the controller, dresses it through the
 * shared `DressCustomer`, then adds the bubble, the triggers and the toilet trip, which rely on
 * what the dressing set.
 */
#include "content/shop/people/Customers.h"

#include <fmt/format.h>
#include <stdexcept>

#include "content/animations/Controllers.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "content/shop/people/CustomerBubble.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/customers/CallTrigger.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/Velogger.h"
#include "game/customers/toilets/NpcControllerForToilets.h"

namespace brumvale {
namespace {

using models::Role;

// Call it after `DressCustomer`: the trip borrows the diner's own agent, animation controller and
// arrival effect. It starts disabled, and both the diner and the animation controller get a handle
// to it.
void AddToiletTrip(NpcController& diner) {
    auto& trip = diner.Owner().Add<NpcControllerForToilets>();
    trip.SetEnabled(false);
    trip.agent = diner.agent;
    trip.mNpcAnimationController = diner.mNpcAnimationController;
    trip.endOfPathEffect = diner.endOfPathEffect;
    diner.npcControllerForToilets = diner.mNpcAnimationController->npcControllerForToilets = trip;
}

/// An inactive volume around the diner, for a component that deals with the player.
template <class Trigger>
Object& AddTrigger(NpcController& diner, std::string name, float width) {
    Object& volume = AddVolume(diner.Owner(), std::move(name), {}, {width, width});
    // Switched off before the trigger component joins, so that the component is added to an
    // inactive object.
    volume.SetActive(false);
    volume.SetTag(Tags::Npc);
    volume.Add<Trigger>().npcController = diner;
    return volume;
}

Prefab Diner(NpcType type, Role role, int look, float speed) {
    // Captured by value, since the recipe runs after this function has returned.
    return {"Diner", [=](Object& object) {
                auto& diner = object.Add<NpcController>();
                // The type comes first, because `Kind()` is consulted below for the selfie stick
                // and the table service.
                diner.npcType = type;
                DressCustomer(diner, role, look, speed, {.phoneAndScowl = true, .selfieStick = diner.Kind().films});
                diner.mNpcAnimationController->npcController = diner;
                diner.HandPos = diner.pizzaPos = object.AddChild("Hands", models::kCarryAnchor);
                diner.bubble = AddCustomerBubble(object);
                diner.callTrigger = AddTrigger<CallTrigger>(diner, "Call", 2.2f);
                if (diner.Kind().servedAtTable)
                    diner.veloggerTrigger = AddTrigger<Velogger>(diner, "Table service", 3.6f);
                AddToiletTrip(diner);
            }};
}

}  // namespace

void DressCustomer(WalkingCustomer& customer, Role role, int look, float speed, models::Carried carried) {
    Object& object = customer.Owner();
    Object& entrance = object.AddChild("Entrance");
    models::AddFigure(entrance, role, look, carried);
    // The figure pops up from a tenth of its size in 0.35 seconds, overshooting a little. Only
    // this child is scaled, so the bubble and triggers, which hang on the customer itself, keep
    // their size.
    entrance.SetLocalScale(0.1f);
    Tween::Scale(entrance, 1.0f, 0.35f).Eased(Ease::OutBack);

    object.Add<Animator>(animations::Customer());
    customer.mNpcAnimationController = object.Add<NpcAnimationController>();
    customer.agent = object.Add<PathAgent>();
    customer.agent->maxSpeed = speed;
    customer.endOfPathEffect = ArrivalPuff();
}

void BuildCustomers(const Shop& shop) {
    GameManager& game = shop.game;
    const float speed = shop.tuning.Float("customers.speed", 1, 20);
    for (int look = 0; look < models::kCustomerLooks; ++look)
        game.NpcPrefab.push_back(Diner(NpcType::SimpleNpc, Role::Customer, look, speed));
    game.NpcPrefabVIP = {Diner(NpcType::VIP, Role::Vip, 0, speed)};
    game.NpcPrefabVlogger = {Diner(NpcType::velogger, Role::Vlogger, 0, speed)};
    // Else the first one asked for would be drawn from nothing, and fail far from here.
    for (const CustomerKind& kind : RequestedKinds()) {
        // `looks` points to a member of the game manager, so this tests the very list that the
        // kind draws from. It must follow the filling above.
        if ((game.*kind.looks).empty())
            throw std::logic_error(
                fmt::format("NpcType {} has no looks: fill the templates that its record's `looks` "
                            "names in BuildCustomers",
                            static_cast<int>(kind.type)));
    }
    game.InstantiatePos = shop.world.AddChild("Donut customers' way in", floorplan::kDonutSpawn);

    // The pizza counter and its queue must already be linked to the game here.
    PizzaQueueCounter& pizzaCounter = *game.pizzaCafeCounter->pizzaQueueCounter;
    // The pizza queue gets the ordinary looks, so this too must follow the loop that adds them.
    pizzaCounter.NpcPrefab = game.NpcPrefab;
    pizzaCounter.InstantiatePos = shop.world.AddChild("Pizza customers' way in", floorplan::kPizzaSpawn);
}

}  // namespace brumvale
