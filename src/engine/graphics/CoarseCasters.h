#pragma once

#include <unordered_map>

#include "engine/graphics/Mesh.h"

namespace brumvale {

/// Coarser copies of meshes for the shadows of what moves, which are drawn anew in every frame. A shadow shows only a
/// thing's outline from the sun, a few texels of the map across for a head, so the small parts and the many sides of
/// round ones can go: a person keeps his shape for about a third fewer triangles.
class CoarseCasters {
public:
    /// The copy of `mesh`, made the first time it is asked for and kept while `mesh` lives. The reference stays valid
    /// until the next `Forget`.
    const MeshPtr& Of(const MeshPtr& mesh);

    /// Lets go of the copies of meshes that are gone.
    void Forget();

    /// Merges the corners of `mesh` that share a cell of a grid laid over it, and leaves out the triangles that this
    /// flattens. The cells are an eighth of its largest side, and never larger than `kLargestCell`, so that big things
    /// keep their edges.
    static MeshPtr Coarsen(const Mesh& mesh);

    static constexpr float kCellsAcross = 8;
    static constexpr float kLargestCell = 0.16f;

private:
    struct Copy {
        std::weak_ptr<const Mesh> source;
        MeshPtr coarse;
    };

    std::unordered_map<const Mesh*, Copy> copies_;
};

}  // namespace brumvale
