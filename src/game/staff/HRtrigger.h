#pragma once

#include "game/staff/DeskTrigger.h"

namespace brumvale {

/// Opens the HR panel.
class HRtrigger : public DeskTrigger {
public:
    HRtrigger() : DeskTrigger(&UIManager::HR_panel) {}
};

}  // namespace brumvale
