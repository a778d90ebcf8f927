/*
 * Gives each zone a root with a floor branch and a standing branch, so that a clip can scale the
 * two apart while the colliders keep their size on the root.
 */
#include "content/shop/premises/Zone.h"

#include "content/shop/Props.h"
#include "engine/physics/Collider.h"

namespace brumvale {
namespace {

constexpr float kBlockHeight = 2;

Vec3 BlockSize(Vec2 footprint) {
    return {footprint.x, kBlockHeight, footprint.y};
}

}  // namespace

Zone::Zone(Object& parent, std::string name)
    : root(parent.AddChild(std::move(name))), floor(root.AddChild("Floor")), standing(root.AddChild("Standing")) {}

void Zone::Lay(const Model& model, const Vec3& at) const {
    // `at` is in world coordinates, but a `Room` moves its floor to the plot's middle, so that
    // offset is taken off again. The floor must not move between one `Lay` and the next.
    Show(floor, Bake(model), at - floor.LocalPosition(), 0, materials::kGround);
}

Object& Zone::Put(const MeshPtr& mesh, const Vec3& at, float yaw) const {
    return Show(standing, mesh, at, yaw);
}

// Solids hang on the root, so that they are whole while a room is still rising.
void Zone::PutSolid(const MeshPtr& mesh, const Vec3& at, Vec2 footprint, float yaw) const {
    Put(mesh, at, yaw);
    AddSolid(root.AddChild("Solid", at, Yaw(yaw)), BlockSize(footprint));
}

void Zone::Block(const floorplan::Plot& plot) const {
    AddSolid(root, BlockSize(plot.Size()), plot.Centre());
}

void Zone::KeepPlayerOut(const floorplan::Plot& plot) const {
    // Raised by half its height, so that the box reaches from the ground up to 2.
    root.Add<BoxCollider>(ColliderKind::PlayerBarrier, BlockSize(plot.Size()),
                          plot.Centre() + kUp * (kBlockHeight / 2));
}

}  // namespace brumvale
