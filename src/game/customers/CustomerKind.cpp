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
     .intro = &Tutorial::ShowVloggerTutorial,
     .introAt = IntroAt::Seat},
};

constexpr bool InOrderOfType() {
    for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i) {
        if (static_cast<int>(kKinds[i].type) != i) return false;
    }
    return kKinds[0].request == nullptr;
}
static_assert(InOrderOfType(), "one kind per `NpcType`, in its order, the ordinary one first");

}  // namespace

const CustomerKind& KindOf(NpcType type) {
    return kKinds[static_cast<int>(type)];
}

std::span<const CustomerKind> RequestedKinds() {
    return std::span(kKinds).subspan(1);
}

}  // namespace brumvale
