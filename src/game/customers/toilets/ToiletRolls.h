#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"
#include "engine/timing/Routine.h"

namespace brumvale {

class PlayerController;
class ToiletsManager;

/// The dispenser, which hands the player one roll for every dirty toilet.
class ToiletRolls : public Component {
public:
    Wired<ToiletsManager> toiletsManager;
    Wired<PlayerController> playerController;
    Prefab tissuePrefab;
    Wired<Object> tissueSpwanPoint;
    /// On display while rolls are needed.
    Wired<Object> tissueRoll;
    /// Shown with it the first time.
    Wired<Object> PickupTissueText;

private:
    void Update() override;
    void OnTriggerStay(Object& other) override;
    bool NeedsRoll() const;
    Routine HandOutRoll();
    Routine FlyToHand(Handle<Object> roll);

    int rollsInFlight = 0;
    bool isProcessing = false;
    bool isTextShown = false;
};

}  // namespace brumvale
