#pragma once

#include "engine/graphics/DrawPass.h"
#include "engine/graphics/Frustum.h"
#include "engine/graphics/SunView.h"

namespace brumvale {

/// What a frame shows of the world: what the camera sees, and what throws a shadow into its view. Whoever draws keeps
/// one and builds it anew for each picture.
class DrawList {
public:
    void Build(const Vec2& shadowMapSize);

    /// For `Drawable::Submit`. `mesh` must stay where it is until `Build` returns.
    void Add(const MeshPtr& mesh, const Material& material, const Mat4& matrix, const Bounds& bounds, Color tint);

    const DrawPass& Main() const { return main_; }
    const DrawPass& Shadows() const { return shadows_; }
    const SunView& Sun() const { return sun_; }

private:
    SunView sun_;
    Frustum frustum_;
    DrawPass main_;
    DrawPass shadows_;
};

}  // namespace brumvale
