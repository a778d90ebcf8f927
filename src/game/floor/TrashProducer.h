#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"

namespace brumvale {

/// Leaves one piece of trash on a table after a meal.
class TrashProducer : public Component {
public:
    void ProduceTrash();

    Prefab trashPrefab;
    Wired<Object> instantiatePoint;
    /// The table's trash, until a carrier takes it.
    Handle<Object> newTrash;
};

}  // namespace brumvale
