#pragma once

#include <string>

#include "content/kit/Show.h"
#include "content/shop/Floorplan.h"

namespace brumvale {

/// A part of the premises that is shown or hidden as one. Everything is placed in world coordinates, as a mesh of its
/// own, so that what is out of view costs nothing.
class Zone {
public:
    Zone(Object& parent, std::string name);

    Object& Root() const { return root; }

    /// Something flat, which throws no shadow.
    void Lay(const Model& model, const Vec3& at = {}) const;
    /// Something that stands or hangs, and stops nobody.
    Object& Put(const MeshPtr& mesh, const Vec3& at = {}, float yaw = 0) const;
    /// Something that has to be walked around. `footprint` is its width and depth before it is turned.
    void PutSolid(const MeshPtr& mesh, const Vec3& at, Vec2 footprint, float yaw = 0) const;

    void Block(const floorplan::Plot& plot) const;
    /// Customers still pass.
    void KeepPlayerOut(const floorplan::Plot& plot) const;

protected:
    Object& root;
    Object& floor;
    Object& standing;
};

}  // namespace brumvale
