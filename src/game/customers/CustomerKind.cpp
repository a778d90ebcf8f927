#include "game/customers/CustomerKind.h"

#include "game/core/GameManager.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {
namespace {

constexpr float kNextSpecialCustomerDelay = 180;
constexpr int kSpecialGuestTip = 15;

/// In the order of `NpcType`; the ordinary customer first, then those that come on request, by precedence.
constexpr CustomerKind kKinds[] = {
    {.type = NpcType::SimpleNpc, .mayUseToilets = true},
    {.type = NpcType::VIP,
     .fixedOrder = 10,
     .extraTip = kSpecialGuestTip,
     .request = &GameManager::spwanVip,
     .ask = &GameManager::SpwanVIP,
     .looks = &GameManager::NpcPrefabVIP,
     .respawnDelay = kNextSpecialCustomerDelay,
     .firstVisit = {.level = 1, .afterLevelUp = 15, .afterLaunch = 90},
     .intro = &Tutorial::ShowVIPTutorial,
     .introAt = IntroAt::Arrival},
    {.type = NpcType::velogger,
     .fixedOrder = 5,
     .wholeTable = true,
     .servedAtTable = true,
     .paysAtCounter = false,
     .extraTip = kSpecialGuestTip,
     .films = true,
     .request = &GameManager::spwanVlogger,
     .ask = &GameManager::SpwanVlogger,
     .looks = &GameManager::NpcPrefabVlogger,
     .respawnDelay = kNextSpecialCustomerDelay,
     .firstVisit = {.level = 3, .afterLevelUp = 60, .afterLaunch = 90},
     .intro = &Tutorial::ShowVloggerTutorial,
     .introAt = IntroAt::Seat},
};

constexpr bool InTheOrderOfNpcType() {
    for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i)
        if (static_cast<int>(kKinds[i].type) != i) return false;
    return true;
}

/// The ordinary kind is alone in coming unasked, and each asked-for kind says when it first comes. (That an asked-for
/// kind also says how and what it looks like compares member pointers, which not every build can do at compile time:
/// the tests check it, and the scene checks that the templates are filled in.)
constexpr bool OnlyTheFirstComesUnasked() {
    for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i)
        if ((kKinds[i].firstVisit.level > 0) != (i > 0)) return false;
    return true;
}

static_assert(std::size(kKinds) == static_cast<std::size_t>(NpcType::Count),
              "every NpcType before Count needs its record in kKinds");
static_assert(InTheOrderOfNpcType(), "kKinds lists the records in the order of NpcType");
static_assert(OnlyTheFirstComesUnasked(),
              "each record of kKinds but the first says in firstVisit at what level its kind first comes");

}  // namespace

const CustomerKind& KindOf(NpcType type) {
    return kKinds[static_cast<int>(type)];
}

std::span<const CustomerKind> RequestedKinds() {
    return std::span(kKinds).subspan(1);
}

}  // namespace brumvale
