#pragma once

#include <cstdint>

#include "engine/graphics/CoarseCasters.h"
#include "engine/graphics/DrawPass.h"
#include "engine/graphics/Frustum.h"
#include "engine/graphics/SunView.h"

namespace brumvale {

/// What a frame shows of the world: what the camera sees, and what throws a shadow into its view. Whoever draws keeps
/// one and builds it anew for each picture.
///
/// The shadows of what has stood still for a while are kept apart, in a pass that is only built again when one of them
/// moves, comes or goes, or when the camera wanders off the ground that it covers. Drawn into a map of their own, they
/// can be copied in under the shadows of what moves, in place of being drawn again in every frame. What moves throws
/// its shadow from a coarser copy of its mesh.
class DrawList {
public:
    /// Without `keepStillShadows`, every caster is in `Shadows` in every frame.
    explicit DrawList(bool keepStillShadows = true) : keepStillShadows_(keepStillShadows) {}

    /// The shadow map is given a margin around `shadowMapSize`, so that the camera can move a while under one view of
    /// the sun: `Sun().mapSize` is the size to draw it at.
    void Build(const glm::ivec2& shadowMapSize);

    /// For `Drawable::Submit`. `mesh` must stay where it is until `Build` returns. Something `still` has not moved for
    /// a while.
    void Add(const MeshPtr& mesh, const Material& material, const Mat4& matrix, const Bounds& bounds, Color tint,
             bool still = false);

    const DrawPass& Main() const { return main_; }
    /// What throws a shadow into the view and is not in `StillShadows`.
    const DrawPass& Shadows() const { return shadows_; }
    /// Changes only when `StillVersion` does.
    const DrawPass& StillShadows() const { return stillShadows_; }
    std::uint64_t StillVersion() const { return stillVersion_; }
    const SunView& Sun() const { return sun_; }

private:
    struct Fingerprint {
        std::uint64_t sum = 0;
        std::size_t count = 0;
        bool operator==(const Fingerprint&) const = default;
    };

    bool keepStillShadows_;
    SunView sun_;
    Frustum frustum_;
    Frustum sunFrustum_;
    DrawPass main_;
    DrawPass shadows_;
    DrawPass stillShadows_;
    DrawPass stillComing_;  ///< Gathered in every frame, and kept only when it differs from the last.
    CoarseCasters coarse_;
    Fingerprint still_;
    Fingerprint stillComingPrint_;
    std::uint64_t stillVersion_ = 0;
};

}  // namespace brumvale
