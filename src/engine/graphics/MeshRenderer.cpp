#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Object.h"

namespace brumvale {

void MeshRenderer::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    boundsVersion_ = 0;
}

const Bounds& MeshRenderer::WorldBounds() const {
    if (boundsVersion_ != Owner().PoseVersion()) {
        boundsVersion_ = Owner().PoseVersion();
        worldBounds_ = mesh_->LocalBounds().Transformed(Owner().WorldMatrix());
    }
    return worldBounds_;
}

void MeshRenderer::Submit(DrawList& list) const {
    if (mesh_) list.Add(mesh_, *material_, Owner().WorldMatrix(), WorldBounds(), tint);
}

}  // namespace brumvale
