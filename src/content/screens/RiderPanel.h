#pragma once

namespace brumvale {

class DeliveryGuyController;

/// Gives a rider the card on the HUD that follows his order while he waits, with an arrow that points the way to him.
void AddRiderPanel(DeliveryGuyController& rider);

}  // namespace brumvale
