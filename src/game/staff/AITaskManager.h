#pragma once

#include "engine/scene/Wired.h"
#include "game/staff/TaskCycle.h"

namespace brumvale {

class AITaskManagerPizzaCycle;
class Image;

/// An employee's round in the donut wing, which takes in the drive-thru. It also keeps the employee's naps, and rests
/// while the pizza cycle is enabled.
class AITaskManager : public TaskCycle<DonutTask> {
public:
    AITaskManager();

    void SpeedUpEmployee(float speed);
    void CapacityIncreaseEmployee(int capacity);

    // Naps: see AITaskManagerSleep.cpp.
    void StartSleep() override;
    void StopSleep();
    /// The employee goes back to work when the slap's animation calls `ResumeAfterSleep`.
    void StopSleepFromSlap();
    void ResumeAfterSleep();

    Wired<AITaskManagerPizzaCycle> aiTaskManagerPizzaCycle;
    Handle<Object>& donutCashCounter = cashCounter;
    Wired<Object> packingTable;
    Wired<Object> drivethruBoxPickupCounter;
    Wired<Object> drivethruCashCounter;

    Wired<Object> sleepCanvas;
    Wired<Image> sleepRadial;
    float sleepDuration = 20;
    bool isSleeping = false;
    bool pauseSleepTimer = false;

private:
    void Update() override;
    void CheckForStateTransition() override;
    void OnTargetReached() override;
    void WalkForTask() override;
    Sight See() const override;

    const CafeCounter& Wing() const override;
    bool IsShelfServing() const override;
    bool IsShelfFull() const override;
    void HandOver() override;
    Object* PlaceForStrayLoad() const override;

    /// The round with the drive-thru's clocks.
    Round<DonutTask> DriveThruRound() const;
    void DelayForPickingPackedBox();
    void CheckDrivThruBox();

    /// Takes up a task in the wing the employee works in.
    void BeginAtWork(DonutTask inDonuts, PizzaTask inPizzas);
    Routine SleepCountdown();
    void Wake();
    void SetSlapped(bool slapped);

    RoutineHandle sleepCountdown;
    bool CanCheckDriveThruBox = false;
    bool PackingTableChecked = false;
};

}  // namespace brumvale
