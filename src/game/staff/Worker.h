#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Animator;
class CafeCounter;
class PathAgent;
class PlayerController;

/// What employees and the robot share. A worker only chooses where to walk: the volumes it stands in fill and empty
/// its hands.
class Worker : public Component {
public:
    Wired<PlayerController> player;
    Wired<PathAgent> agent;
    Wired<Animator> animator;
    Wired<Object> TrashBox;
    /// Where to stand to clean a table, from its middle. Workers who clean one table together stand apart.
    Vec3 tableApproach{0, 0, 1.5f};

protected:
    /// Null stops the worker where it is.
    void WalkTo(Object* destination);
    bool HasArrived() const;
    bool IsMoving() const;
    bool IsWithin(float distance, const Object& place) const;
    bool HoldsTrash() const;

    /// The table of a wing that has waited longest to be cleaned, or null.
    static Object* GetDirtyTable(const CafeCounter& wing);
    /// Returns false when no table is dirty.
    bool WalkToDirtyTable(const CafeCounter& wing);

private:
    Handle<Object> newTablePos;
};

}  // namespace brumvale
