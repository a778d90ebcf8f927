#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class PlayerController;
class TableManager;
class TrashProducer;

/// Hands a table's trash to a carrier who stands by with nothing but trash in hand.
class TrashPickingBehavior : public Component {
public:
    Wired<TrashProducer> trashProducer;
    Wired<TableManager> tableManager;

private:
    void OnTriggerStay(Object& other) override;

    void HandletrashDropAnimation(Object& trash, Handle<PlayerController> carrier);
    void StackOnHand(Object& trash, PlayerController& carrier);
    void SetTableCleanWithDelay();
};

}  // namespace brumvale
