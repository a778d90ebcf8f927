#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// The log console, the hidden spot in the top left corner that opens it, and the materials report.
void BuildDeveloperTools(Object& root);

}  // namespace brumvale
