#pragma once

#include "game/staff/DeskTrigger.h"

namespace brumvale {

/// Opens the office panel.
class Officetrigger : public DeskTrigger {
public:
    Officetrigger() : DeskTrigger(&UIManager::Office_panel) {}
};

}  // namespace brumvale
