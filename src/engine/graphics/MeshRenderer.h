#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace brumvale {

/// Shows a mesh at its object's pose, for as long as it is enabled and the object is active.
class MeshRenderer final : public Drawable {
public:
    /// Whatever joins or leaves the things that stand still has their shadows drawn again, so only what stays a while
    /// joins.
    static constexpr double kSecondsToSettle = 10;

    /// A null mesh shows nothing.
    MeshRenderer(MeshPtr mesh, const Material& material, Color tint = {})
        : tint(tint), mesh_(std::move(mesh)), material_(&material) {}
    MeshRenderer(MeshPtr mesh, Material&& temporary, Color tint = {}) = delete;

    const MeshPtr& GetMesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh);

    const Material& GetMaterial() const { return *material_; }

    /// The box around the mesh as it stands in the world. There must be a mesh.
    const Bounds& WorldBounds() const;

    void Submit(DrawList& list) const override;

    /// Whether it has stood where it is, with the mesh it has, for long enough that its shadow can be kept.
    bool IsStill() const;

    /// Multiplies the colours of the mesh.
    Color tint;

private:
    MeshPtr mesh_;
    const Material* material_;
    mutable Bounds worldBounds_;
    mutable std::uint32_t boundsVersion_ = 0;
    mutable Mat4 stillMatrix_{0};
    mutable double stillSince_ = 0;
};

}  // namespace brumvale
