/*
 * Copies an object tree depth first, parents before children, so that each local pose is set under
 * its copied parent; the copies share the original's meshes and materials.
 */
#include "engine/graphics/Lookalike.h"

#include "engine/graphics/MeshRenderer.h"

namespace brumvale {

Object& AddLookalike(Object& parent, const Object& original) {
    Object& copy = parent.AddChild(original.Name(), original.LocalPosition(), original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    if (const auto* renderer = original.Get<MeshRenderer>())
        copy.Add<MeshRenderer>(renderer->GetMesh(), renderer->GetMaterial());
    for (const auto& child : original.Children()) AddLookalike(copy, *child);
    return copy;
}

}  // namespace brumvale
