#pragma once

#include "content/kit/ui/Elements.h"
#include "engine/ui/Canvas.h"

// UI that stands in the world, where 80 units make one world unit. Add elements to a canvas's `Owner()`, with `At`.

namespace brumvale::ui {

/// Faces the camera, in front of everything in the world, and steps aside from the player unless he carries it.
Canvas& AddBillboard(Object& parent, const Vec3& localPosition, std::string name = "Billboard");
/// Lies on the floor, with its top edge towards `yaw`.
Canvas& AddFloorCanvas(Object& parent, const Vec3& localPosition, float yaw = 0);

/// A speech bubble whose tail points at the origin of a billboard. It pops in whenever it appears.
Object& AddBubble(Object& billboard, Vec2 size = {170, 100}, Color color = palette::kWhite);

/// The red "MAX" sign, on a billboard of its own. It starts inactive.
Object& AddMaxMarker(Object& parent, const Vec3& localPosition);

}  // namespace brumvale::ui
