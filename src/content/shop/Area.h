#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class ArrowMovement;
class CurrentTask;
class PurchaseAreaBehaviour;

/// One link of the chain of purchases, for the zones to build on.
struct Area {
    /// What the purchase builds. It is inactive until then, stands at the origin of the thing, and springs up.
    Object& surface;
    /// The marked floor with the price, which goes once it is paid.
    Object& pad;
    CurrentTask& task;
    PurchaseAreaBehaviour& behaviour;
    ArrowMovement& arrow;

    /// Keeps `object` inactive until the area is built, also after a restart.
    void Reveals(Object& object) const;
    /// The same, and it springs up along with the surface.
    void Builds(Object& object) const;
    /// Deactivates `object` when the area is built, also after a restart.
    void Removes(Object& object) const;
};

}  // namespace brumvale
