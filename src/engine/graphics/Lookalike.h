#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// A new child of `parent` with the local pose, meshes and children of `original`, and none of its behaviour.
Object& AddLookalike(Object& parent, const Object& original);

}  // namespace brumvale
