#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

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

    /// The player's speed: the faster of `walk` and the board he rides, lifted by the booster once it is on. So every
    /// office level bought is felt, and none slows a ride.
    float PlayerSpeed(float walk) const;
    /// What the office's level gives, or the base speed.
    float WalkSpeed() const;

    /// The player's model, which stands on the board.
    Wired<Object> playerObj;
    Wired<Object> SkateBoard;
    Wired<Object> HoverBoard;
    Wired<Animator> _playeranimator;
    Wired<ThirdPersonController> thirdPersonController;
    Wired<PlayerController> playerController;
    Wired<CleaningBotTaskManager> cleaningBotTaskManager;

    float maxSpeedSkateboard = 0;
    float maxSpeedScooty = 0;
    /// The player's speed without upgrades.
    float minSpeed = 0;

private:
    void Mount(Object& board, std::string_view pose);
    void Dismount(Object& board, std::string_view pose);
};

}  // namespace brumvale
