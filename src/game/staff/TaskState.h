#pragma once

namespace brumvale {

/// What an employee is doing. The two wings have their own names for the tasks they share.
enum class TaskState {
    Idle,
    /// Fills the hands for the counter or the take-away shelf.
    Pick,
    DeliverToCounter,
    /// Follows a delivery; a dirty table comes first.
    PickAgain,
    DeliverDonutToPackingTable,
    PickPackedDonutBox,
    DeliverPackedDonutBoxToCounter,
    CleanDirtyTable,
    TrashBox,
    Sleeping,
    DropToPickUpCounter,

    PickDonut = Pick,
    DeliverDonutToCounter = DeliverToCounter,
    PickDonutAgain = PickAgain,
    DropDonutsToPickUpCounter = DropToPickUpCounter,

    PickPizza = Pick,
    DeliverPizzaToCounter = DeliverToCounter,
    PickPizzaAgain = PickAgain,
    DropPizzasToPickUpCounter = DropToPickUpCounter,
};

}  // namespace brumvale
