/*
 * Registers with the UI, and reports an empty region unless it is live under a canvas that is
 * shown.
 */
#include "engine/ui/CoversBillboards.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Ui.h"

namespace brumvale {

void CoversBillboards::Awake() {
    Ui::Current().Register(*this);
}

Region CoversBillboards::OnScreen() const {
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    if (!IsLive() || !canvas || !canvas->IsShown()) return {};
    return ScreenBoundsOf(Owner());
}

}  // namespace brumvale
