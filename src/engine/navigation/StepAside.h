#pragma once

#include <optional>
#include <vector>

#include "engine/physics/CharacterController.h"

namespace brumvale {

class PathAgent;

/// Keeps a character out of the way of walkers, so that nobody is seen to pass through him or stand inside him: off
/// the line of one who walks at him, before he comes, to the side he is on already, or to the walker's right when he
/// stands straight ahead, or to the other side, or back, where a solid leaves no room; out of one who comes to stand
/// where he stands, such as a diner seated where the player waits or an employee who stops at the machine he is at;
/// and never into one who stands, however he walks. The walkers never wait for him, and he goes only as far as solids
/// let him.
class StepAside : public Component {
public:
    void LateUpdate() override;

    Handle<CharacterController> controller;
    /// The least distance between the character's middle and a standing walker's.
    float clearance = 0.45f;
    /// The same for one who walks by, whose body swings wider.
    float passingClearance = 0.8f;
    /// How far ahead of a walker the character starts to step off his line.
    float lookAhead = 2.5f;
    /// In metres a second: slower than he walks, so that a walker who stops on him eases him off rather than throws
    /// him off.
    float speed = 4;

private:
    /// `side`, unless solids leave less room that way than the other way, or back along `ahead` when neither side has
    /// room for `needed`.
    Vec2 SideWithRoom(const Vec2& side, float needed, const Vec2& ahead) const;
    /// How far he can go along `way`, up to `needed`, past solids and short of those who stand: a solid that he
    /// already touches may take him elsewhere.
    float Room(const Vec2& way, float needed) const;
    /// Undoes what has taken him nearer to one who stands within `clearance` since he was at `from`.
    void HoldOff(const Vec2& from);
    std::vector<const PathAgent*> Standing() const;

    /// Where he stood when this last ran.
    std::optional<Vec2> lastAt_;
};

}  // namespace brumvale
