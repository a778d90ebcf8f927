#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace brumvale {

class Animator;
class CleaningBotTaskManager;
class PlayerController;
class ThirdPersonController;

/// Grants the four power-ups and takes them away again.
class PowerupsController : public Component {
public:
    // The claim buttons, which ask for an ad.
    void EnableSkateboard();
    void EnableHoverBoard();
    void EnableCapacity();
    void EnableRobot();

    // The rewards. The player rides one board at a time.
    void EnableSkateboardByAD();
    void EnableHoverBoardByAd();
    void EnableCapacityByAD();
    void EnableRobotByAD();

    void DisableSkateboard();
    void DisableHoverBoard();
    void DisableCapacity();
    void DisableRobot();

    /// The player's model, which stands on the board.
    Handle<Object> playerObj;
    Handle<Object> SkateBoard;
    Handle<Object> HoverBoard;
    Handle<Animator> _playeranimator;
    Handle<ThirdPersonController> thirdPersonController;
    Handle<PlayerController> playerController;
    Handle<CleaningBotTaskManager> cleaningBotTaskManager;

    float maxSpeedSkateboard = 0;
    float maxSpeedScooty = 0;
    /// The player's speed without upgrades.
    float minSpeed = 0;

private:
    void Mount(Object& board, std::string_view pose, float speed);
    void Dismount(Object& board, std::string_view pose);
};

}  // namespace brumvale
