#include "game/core/PreferenceKeys.h"

#include <algorithm>

namespace brumvale {
namespace {

constexpr PreferenceKind Int = PreferenceKind::Int;
constexpr PreferenceKind Float = PreferenceKind::Float;
constexpr PreferenceKind String = PreferenceKind::String;

// Keys are the save's format: never rename one. Most live beside their one reader; a test plays the game through and
// checks that every key it touches is here.
constexpr PreferenceKey kKeys[] = {
    // The save's own mark that an older preferences file was taken over.
    {"oldPreferencesTakenOver", Int},
    // Settings.
    {"soundVolume", Float},
    {"haptic", Int},
    {"consentGiven", Int},
    {"RateUs", Int},
    // The tutorial and the first customers.
    {"Pick up the donut", Int},
    {"Drop it on the counter", Int},
    {"Sell donut", Int},
    {"InitialMoneyCollected", Int},
    {"Clean Table", Int},
    {"throwTrash", Int},
    {"1stCustomerDone0", Int},
    {"1stCustomerDone1", Int},
    {"1stCustomerDone2", Int},
    {"1stCustomerDone3", Int},
    {"2ndCustomerDone4", Int},
    {"callTutorialDone", Int},
    {"VipTutorialDone", Int},
    {"VeloggerTutorialDone", Int},
    {"DeliveryGuyTutorialDone", Int},
    // The HR desk and the office.
    {"staff_speedLevel", Int},
    {"staff_capacityLevel", Int},
    {"staff_employeeCount", Int},
    {"office_speedLevel", Int},
    {"office_capacityLevel", Int},
    {"office_profitCount", Int},
    // The model chosen at each upgrade station, as the stations' tuning names them.
    {"SmallTable0", Int},
    {"SmallTable1", Int},
    {"SmallTable2", Int},
    {"SmallTable3", Int},
    {"SmallTable4", Int},
    {"BigTable0", Int},
    {"BigTable1", Int},
    {"SofaTable0", Int},
    {"PizzaTable0", Int},
    {"PizzaTable1", Int},
    {"PizzaTable2", Int},
    {"PizzaTable3", Int},
    {"DonutMachine0", Int},
    {"DonutMachine1", Int},
    {"DonutMachine2", Int},
    {"PizzaMachine0", Int},
    {"PizzaMachine1", Int},
    {"MainCounter", Int},
    {"DriveThruPacking", Int},
    {"DriveThru", Int},
    // The desk's cash, the pizza wing, power-ups and prizes.
    {"dollar", Int},
    {"PizzaShopKey", String},
    {"SkateSpeedValue", String},
    {"RobotCleanerValue", String},
    {"SpinWheelOwedSegment", Int},
    {"DeliveryIndex", Int},
    {"LaunchDeliveryTime", String},
    // The daily race.
    {"LastOpenDate", String},
    {"TimerStartTime", String},
    {"TimerEndTime", String},
    {"LastUpdateTime", String},
    {"rewardClaimed", Int},
    {"PlayerScore", Int},
    {"Score_0", Int},
    {"Score_1", Int},
    {"Score_2", Int},
    {"Score_3", Int},
    {"Score_4", Int},
    {"Name_0", String},
    {"Name_1", String},
    {"Name_2", String},
    {"Name_3", String},
    {"Name_4", String},
};

}  // namespace

std::span<const PreferenceKey> PreferenceKeys() {
    return kKeys;
}

const PreferenceKey* FindPreferenceKey(std::string_view name) {
    const auto found = std::ranges::find(kKeys, name, &PreferenceKey::name);
    return found == std::end(kKeys) ? nullptr : found;
}

}  // namespace brumvale
