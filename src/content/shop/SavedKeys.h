#pragma once

#include "engine/storage/TuningFile.h"

namespace brumvale {

/// Refuses tuning in which two things would share a saved row or a stored model: an area and a station share the
/// rows of one index space, the money piles have another, and each station's model has a preference key of its own.
/// The error names the file and key of both.
void CheckSavedKeys(const TuningFile& shop, const TuningFile& stations);

}  // namespace brumvale
