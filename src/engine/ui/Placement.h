#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Frame.h"

// Works out where UI elements are. Nothing is kept: hidden UI costs nothing, and only drawing and presses ask.

namespace brumvale {

class Canvas;

/// The frame of `child`, given that of its parent.
Frame PlaceChild(const Frame& parentFrame, const Object& child);

/// The frame of any object under a canvas, shown or not. Outside a canvas, the screen stands in for one.
Frame Place(const Object& object);

/// Where the graphics shown under `canvas` fall on the screen, in pixels, with what pops in at its full size; empty
/// when none is shown.
Region ScreenBoundsOf(const Canvas& canvas);
/// The same of an element under a canvas, and of those under it.
Region ScreenBoundsOf(const Object& element);

/// Active, and not the root of a canvas of its own.
bool BelongsToParentCanvas(const Object& child);

}  // namespace brumvale
