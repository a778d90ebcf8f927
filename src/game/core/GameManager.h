#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"
#include "game/core/LevelRewards.h"

namespace brumvale {

class AITaskManager;
class Achievement;
class AdBreakManager;
class ArrowMovement;
class BoosterController;
class CafeCounter;
class CollectStars;
class CurrentTask;
class DrivThruBoxOperation;
class DrivThruBoxPickup;
class Image;
class LookPicker;
class MoneyCollect;
class MoneyStockPile;
class NpcController;
class PickUpStackCounter;
class PizzaCafeCounter;
class PlayerController;
class PlayerTriggerDetection;
class PowerupsController;
class QueueCounter;
class SkinTrigger;
class ToiletsManager;
class Tutorial;
class VaultManager;
class WheelManager;

/// The scene hub: the links and flags that the whole shop shares, and the clock of its visitors and incidents.
class GameManager : public Component {
public:
    static inline Handle<GameManager> instance;

    /// Lends the next of the bills that fly to a purchase area.
    Object& GetDollarFromPool();
    void RateUs();
    void ExitGame();
    void EmployeeCanSleep() { employeeCanSleep = true; }

    // Customers: see customers/GameManagerSpawning.cpp.
    void StartTowardsMainCounter(int totalInstantiated);
    void SpwanVIP() { spwanVip = true; }
    void SpwanVlogger() { spwanVlogger = true; }
    void SpwanDeliveryGuy();

    // Incidents: see customers/GameManagerIncidents.cpp.
    void StopNpcCall();
    void StopNpcSleep() { isAnyNpcSleeping = false; }

    // The player.
    Wired<PlayerController> playerController;
    Wired<PlayerTriggerDetection> playerTriggerDetection;
    Wired<MoneyCollect> moneyCollectObject;
    Wired<Image> _joystickImg;
    Handles<Object> dollarsPool;

    // The shop.
    Wired<QueueCounter> queueCounter;
    Wired<CafeCounter> cafeCounter;
    Wired<PizzaCafeCounter> pizzaCafeCounter;
    Wired<PickUpStackCounter> pickUpStackCounter;
    Wired<DrivThruBoxPickup> drivThruBoxPickup;
    Wired<DrivThruBoxOperation> driveThruDonutBoxStack;
    Wired<ToiletsManager> toiletsManager;
    Wired<SkinTrigger> skinTrigger;
    Wired<VaultManager> vaultManager;
    Wired<MoneyStockPile> moneyStockPile;
    int extraProfit = 0;
    /// Opens the main gate without its celebration.
    bool isFirstTime = false;

    // The staff, in the order they are hired.
    Handles<AITaskManager> Employee;
    Handles<Object> Employee_Ref;
    bool employeeCanSleep = false;

    // The customers.
    std::vector<Prefab> NpcPrefab;
    std::vector<Prefab> NpcPrefabVIP;
    std::vector<Prefab> NpcPrefabVlogger;
    std::vector<Prefab> NpcPrefabDeliveryGuy;
    /// The next dine-in customer is a VIP / a vlogger; the VIP comes first when both are asked for.
    bool spwanVip = false;
    bool spwanVlogger = false;
    Handle<Object> InstantiatePos;
    Handle<Object> deliveryGuyDestination;
    float instantiateInterval = 2;
    float randomSelectionInterval = 4;
    /// Loading ended before the donut counter was built, so building it starts the line.
    bool startSpwaning = false;
    bool isAnyNpcCalling = false;

    // Levels and the meta-game.
    std::vector<int> levelStars;
    /// The stars of what is built, from which a save that lost its stars is restored.
    int (*builtStars)() = nullptr;
    std::vector<brumvale::LevelRewards> LevelRewards;
    int playerCurrentLevel = 0;
    Wired<CollectStars> collectStars;
    Wired<PowerupsController> powerupsController;
    Wired<BoosterController> boosterController;
    Wired<AdBreakManager> adBreakManager;
    Wired<Achievement> achievement;
    Wired<WheelManager> wheelManager;

    // Guidance.
    Wired<Tutorial> tutorial;
    Handle<ArrowMovement> currentArrow;
    Handle<CurrentTask> currentTask;
    /// The task of the purchase area that now waits to be paid for, or null between two of them.
    Handle<CurrentTask> areaForSale;
    bool donutPicked = false;
    bool donutDroped = false;
    bool donutSold = false;
    bool cleanTable = false;
    bool throwTrash = false;

    /// Brings on what reaching `level` opens up, sooner than a restart would.
    void ScheduleFirstVisits(int level);

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    Routine InstantiateNPCs(int totalInstantiatedNPC);
    NpcController& CreateCustomer(LookPicker& looks, int batchIndex);

    Routine HandleRandomSelection();
    void StartNpcSleep();
    void StopNpcCallCo() { isAnyNpcCalling = false; }

    int dollarPoolIndex = 0;
    int currentDeliveryGuyNumber = 0;
    bool isAnyNpcSleeping = false;
    int callCount = 0;
    int sleepCount = 0;
};

}  // namespace brumvale
