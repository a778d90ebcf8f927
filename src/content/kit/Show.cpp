/*
 * Turns a finished model into a mesh and puts it on scene objects; `Show` and `ShowJoint` make a
 * child and leave the renderer to `Dress`.
 */
#include "content/kit/Show.h"

#include "engine/graphics/MeshRenderer.h"

namespace brumvale {

MeshPtr Bake(const Model& model) {
    std::vector<Vertex> vertices;
    vertices.reserve(model.Points().size());
    // Colour travels with each vertex, so one mesh can hold many colours under a single material.
    for (const auto& point : model.Points()) vertices.push_back({point.position, point.normal, Pack(point.color)});
    return MakeMesh(std::move(vertices), model.Indices());
}

Object& Dress(Object& object, MeshPtr mesh, const Material& material) {
    object.Add<MeshRenderer>(std::move(mesh), material);
    return object;
}

Object& Show(Object& parent, MeshPtr mesh, const Vec3& at, float yaw, const Material& material) {
    return Dress(parent.AddChild("Model", at, Yaw(yaw)), std::move(mesh), material);
}

Object& ShowJoint(Object& parent, std::string name, MeshPtr mesh, const Vec3& at) {
    return Dress(parent.AddChild(std::move(name), at), std::move(mesh));
}

}  // namespace brumvale
