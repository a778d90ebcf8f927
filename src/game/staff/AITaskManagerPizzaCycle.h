#pragma once

#include "engine/scene/Wired.h"
#include "game/staff/TaskCycle.h"

namespace brumvale {

class AITaskManager;

/// An employee's round in the pizza wing. It is enabled from one visit to the take-away shelf until the next.
class AITaskManagerPizzaCycle : public TaskCycle<PizzaTask> {
public:
    AITaskManagerPizzaCycle();

    Wired<AITaskManager> aITaskManager;
    Handle<Object>& pizzaCashCounter = cashCounter;

private:
    void OnEnable() override;
    void CheckForStateTransition() override;

    const CafeCounter& Wing() const override;
    bool IsShelfServing() const override { return true; }
    bool IsShelfFull() const override;
    void HandOver() override;
    void StartSleep() override;
    Object* PlaceForStrayLoad() const override;
};

}  // namespace brumvale
