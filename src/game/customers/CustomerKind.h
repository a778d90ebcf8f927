#pragma once

#include <span>
#include <vector>

namespace brumvale {

class GameManager;
class Object;
class Prefab;
class Tutorial;

/// `Count` stays last: it counts the kinds, and each kind before it has its record.
enum class NpcType { SimpleNpc, VIP, velogger, Count };

/// When something first comes to the shop: at a level, a while after the level is reached and a while after every
/// later launch.
struct FirstVisit {
    int level = 0;
    float afterLevelUp = 0;
    float afterLaunch = 0;
};

/// When the camera first shows the player a kind of customer.
enum class IntroAt { Never, Arrival, Seat };

/// What sets one kind of dine-in customer apart. The spawner, the counters and the tables read it here, so that none
/// of them asks which kind a customer is.
struct CustomerKind {
    NpcType type;
    /// Donuts it always orders; 0 for an order drawn by level.
    int fixedOrder = 0;
    /// It wants a table nobody sits at, and all of its seats.
    bool wholeTable = false;
    /// It is served at its table, a donut at a time by the player, so it carries nothing from the counter.
    bool servedAtTable = false;
    /// It pays for its order at the counter; one that doesn't leaves only the tip.
    bool paysAtCounter = true;
    /// It may go to the toilets after its meal.
    bool mayUseToilets = false;
    /// Added to the tip of any meal it is part of.
    int extraTip = 0;
    /// It films itself while it walks and waits.
    bool films = false;

    /// For a kind that comes only when asked for: the hub's request flag, the call that raises it, and the templates
    /// it is made from.
    bool GameManager::*request = nullptr;
    void (GameManager::*ask)() = nullptr;
    std::vector<Prefab> GameManager::*looks = nullptr;
    /// Seconds from one leaving until the next is asked for.
    float respawnDelay = 0;
    /// When the first one is asked for.
    FirstVisit firstVisit;

    void (Tutorial::*intro)(Object&) = nullptr;
    IntroAt introAt = IntroAt::Never;
};

const CustomerKind& KindOf(NpcType type);
/// The kinds that come when asked for, in the order in which pending requests are honoured.
std::span<const CustomerKind> RequestedKinds();

}  // namespace brumvale
