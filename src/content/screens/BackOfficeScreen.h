#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class Button;
class Text;

/// What is on the screen while the back office's character is steered.
struct BackOfficeScreen {
    Object& root;
    Text& dollars;
    Button& leave;
};

BackOfficeScreen BuildBackOfficeScreen(Object& screens);

}  // namespace brumvale
