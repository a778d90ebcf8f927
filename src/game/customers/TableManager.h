#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"
#include "game/floor/HoldTimer.h"

namespace brumvale {

class CafeCounter;
class DineInCounter;
class MoneyStockPile;
class NpcController;
class Text;
class TrashProducer;

/// A dining table of either wing. Its meal starts when every seat is taken; afterwards it holds a tip and trash, and
/// is out of use until a carrier has cleared it.
class TableManager : public Component {
public:
    /// The counter has promised seats; with the last one the table leaves the list of those that are free.
    void ReserveSeats(int seats);
    void SendToChair(NpcController& customer);

    void SnapToTableStack(Object& item);
    /// The same for what a diner brought along, which is stacked more loosely.
    void PutDownOwnOrder(Object& item);

    void StartEating() { StartRoutine(EatForDuration()); }
    void MarkTableClean();

    bool IsDirty() const { return _isDirty; }
    NpcController* Sleeper() const;

    bool isPizzaTable = false;
    bool isSmallTable = true;
    bool isSofa = false;
    int _totalSeats = 0;
    /// Chair k is the seat of the k-th diner, who faces the way it faces.
    Handles<Object> _availableChairs;
    /// They stand at a local yaw of -90 while the table is clean.
    Handles<Object> _chairMeshes;
    Wired<TrashProducer> _trashProducer;
    Wired<Object> itemPos;
    Wired<Object> TableTray;
    Wired<MoneyStockPile> moneyStockPile;
    /// Over the food, while some of it is only counted: how much the meal still has.
    Wired<Object> itemCount;
    Wired<Text> itemCountText;
    /// How far the chairs are left turned after a meal.
    float angle = 35;

    /// Diners sent to their chair, diners seated with their order, and seats still to be filled so.
    int _currentSeatNo = 0;
    int peopleOnSeats = 0;
    int _remainingSeats = 0;
    /// A diner of the next meal falls asleep.
    bool canSleep = false;

private:
    void OnEnable() override { MarkTableClean(); }
    void OnDisable() override { DeleteTableFromAvailableQueue(); }

    CafeCounter& Registry() const;
    DineInCounter& Counter() const;
    Object& Exit() const;

    void IncreaseChairsNo() { ++_currentSeatNo; }
    void DeleteTableFromAvailableQueue();
    Routine EatForDuration();
    float SecondsPerItem() const;
    int ItemsLeft() const;
    void EatOne();
    void ShowItemCount() const;
    Routine DismissDiners();
    void ActivateTrash();
    Routine SetChairDirty();
    void SetChairClean();
    void MarkTableDirty();
    void GenerateMoney();
    void Rotate();
    void ResetRotate();

    // The sleeping diner: see TableManagerSleeper.cpp.
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;
    Routine SleepingNPCBehavior();
    void ResetHold();
    void PlayWakeUpAnimation();
    void EndSleep();
    Routine WakeUpNPC();
    void HideWakeUpEmoji();

    int _currentSeatNoTemp = 0;
    float Yaxis = 0;
    Handles<NpcController> NpcUsingTable;
    Handles<Object> itemsOnTable;
    /// The items beyond those that the column draws.
    int itemsCounted = 0;
    /// The largest extra tip of the meal's diners.
    int extraTip = 0;
    bool _isDirty = false;

    Handle<NpcController> sleepingNPC;
    Handle<NpcController> tempSleeping;
    RoutineHandle sleepCountdown;
    static constexpr float maxTimeToCancelCall = 3;
    HoldTimer timerToCancelCall{maxTimeToCancelCall};
    bool pauseTimer = false;
};

}  // namespace brumvale
