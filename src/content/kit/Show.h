#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <type_traits>

#include "content/kit/Materials.h"
#include "content/kit/Model.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Object.h"

namespace brumvale {

/// A mesh of its own for a shape that is used once, such as a zone's merged scenery.
MeshPtr Bake(const Model& model);

/// The mesh of `build(args...)`, made at the first call and shared from then on: `Shared(models::Donut, 2)`.
template <class... Args>
const MeshPtr& Shared(Model (*build)(Args...), std::type_identity_t<Args>... args) {
    static std::map<std::tuple<std::uintptr_t, Args...>, MeshPtr> meshes;
    MeshPtr& mesh = meshes[{reinterpret_cast<std::uintptr_t>(build), args...}];
    if (!mesh) mesh = Bake(build(args...));
    return mesh;
}

/// Makes `object` itself show `mesh`, and returns it.
Object& Dress(Object& object, MeshPtr mesh, const Material& material = materials::kToy);

/// Shows `mesh` on a new child of `parent`, and returns the child.
Object& Show(Object& parent, MeshPtr mesh, const Vec3& at = {}, float yaw = 0,
             const Material& material = materials::kToy);

/// Shows `mesh` on a new child that clips can move by its name.
Object& ShowJoint(Object& parent, std::string name, MeshPtr mesh, const Vec3& at = {});

}  // namespace brumvale
