#pragma once

namespace brumvale {

/// What an employee is doing in the donut wing, which takes in the drive-thru.
enum class DonutTask {
    Idle,
    PickDonut,
    DeliverDonutToCounter,
    /// Follows a delivery; a dirty table comes first.
    PickDonutAgain,
    DeliverDonutToPackingTable,
    PickPackedDonutBox,
    DeliverPackedDonutBoxToCounter,
    CleanDirtyTable,
    TrashBox,
    Sleeping,
    DropDonutsToPickUpCounter,
};

}  // namespace brumvale
