#pragma once

#include "engine/scene/Wired.h"
#include "game/customers/SellingPoint.h"
#include "game/customers/drivethru/carDetails.h"

namespace brumvale {

class BoxStackCounter;

/// The drive-thru's window: it lines the cars up and hands the boxes of its tray to the first of them.
class DriveThruManager : public SellingPoint {
public:
    static inline Handle<DriveThruManager> instance;
    static constexpr int kBoxesPerCar = 2;

    /// Stops a car that has reached a queue point, and opens the point behind it.
    void LineUp(brumvale::carDetails& car);

    /// The first is at the window, and the only one that starts active.
    Handles<Object> TriggerPoints;
    /// Every car. They start driving when the window is built.
    Handles<brumvale::carDetails> carDetails;
    /// The cars that wait, head first.
    Handles<brumvale::carDetails> DriveThruQueueLine;
    Wired<BoxStackCounter> boxStackCounter;

private:
    void Awake() override { instance = this; }
    void Start() override;
    void FixedUpdate() override;
    bool HasStock() const override;
    Routine CheckBoxDelivery();
    void HandleBoxDroppingAnimation();
    void Hidebox(Object& box);
    Routine ResetQueuePos();
    void ActivateTrigger() { TriggerPoints.front()->SetActive(true); }

    /// A hand-over or the advance of the line is under way.
    bool triggerOnce = false;
    /// The next queue point to open.
    int currentTriggerIndex = 1;
};

}  // namespace brumvale
