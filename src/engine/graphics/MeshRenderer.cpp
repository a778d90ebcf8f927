/*
 * Caches the world box by pose version and times how long the matrix has stayed the same.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"

namespace brumvale {

void MeshRenderer::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    // A new mesh leaves the pose version as it was, so the cached box has to be dropped here.
    boundsVersion_ = 0;
    stillSince_ = Time::RealNow();
}

const Bounds& MeshRenderer::WorldBounds() const {
    if (boundsVersion_ != Owner().PoseVersion()) {
        boundsVersion_ = Owner().PoseVersion();
        worldBounds_ = mesh_->LocalBounds().Transformed(Owner().WorldMatrix());
    }
    return worldBounds_;
}

bool MeshRenderer::IsStill() const {
    if (Owner().WorldMatrix() != stillMatrix_) {
        stillMatrix_ = Owner().WorldMatrix();
        stillSince_ = Time::RealNow();
    }
    return Time::RealNow() - stillSince_ >= kSecondsToSettle;
}

void MeshRenderer::Submit(DrawList& list) const {
    // The check for a mesh comes first because WorldBounds reads through it.
    if (mesh_) list.Add(mesh_, *material_, Owner().WorldMatrix(), WorldBounds(), tint, IsStill());
}

}  // namespace brumvale
