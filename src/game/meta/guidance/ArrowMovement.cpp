#include "game/meta/guidance/ArrowMovement.h"

#include "engine/timing/Time.h"
#include "game/core/GameManager.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/VaultManager.h"

namespace brumvale {

void ArrowMovement::Start() {
    startPosition = Owner().LocalPosition();
    GameManager& game = *GameManager::instance;
    game.currentTask = currentTask;
    // A station's arrow comes up beside the area's, and would only take back the vault's offer for that area.
    const bool forStation = currentTask && currentTask->IsStation();
    if (game.vaultManager && !forStation) game.vaultManager->ShowVault();
}

void ArrowMovement::Update() {
    Owner().SetLocalPosition(startPosition + kUp * (moveRange * static_cast<float>(std::sin(Time::Now() * moveSpeed))));
    GameManager::instance->currentArrow = this;
    GameManager::instance->currentTask = currentTask;
}

}  // namespace brumvale
