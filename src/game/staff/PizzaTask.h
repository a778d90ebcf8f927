#pragma once

namespace brumvale {

/// What an employee is doing in the pizza wing.
enum class PizzaTask {
    Idle,
    PickPizza,
    DeliverPizzaToCounter,
    /// Follows a delivery; a dirty table comes first.
    PickPizzaAgain,
    CleanDirtyTable,
    TrashBox,
    Sleeping,
    DropPizzasToPickUpCounter,
};

}  // namespace brumvale
