#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

/// The form of the embedded consent service.
void BuildConsentForm(Object& root);

}  // namespace brumvale
