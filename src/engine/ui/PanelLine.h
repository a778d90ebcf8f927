#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Canvas.h"

namespace brumvale {

/// Lets panels that open by themselves come up one at a time: one that opens while another is up waits, unseen and
/// untouchable, until those before it have closed. A panel that opens on a press goes over whatever is up, since the
/// player asked for it. The panels themselves know nothing of this: they open and close as they always do.
class PanelLine : public Component {
public:
    /// `panel` is open while it is active and its canvas enabled. Panels that open in one frame queue by their
    /// canvases' sort order, front first. One that `waits` not is only ever opened on purpose, and holds the others
    /// back without waiting itself.
    void Join(Object& panel, bool waits = true);

    void Awake() override;
    void LateUpdate() override;

private:
    struct Member {
        Handle<Object> panel;
        Handle<Canvas> canvas;
        bool waits;

        bool IsOpen() const { return panel && canvas && panel->IsActive() && canvas->IsEnabled(); }
    };
    struct Entry {
        const Member* member;
        /// Opened on a press.
        bool asked;
    };

    bool IsInLine(const Member& member) const;

    std::vector<Member> members_;
    /// The open panels, in the order they opened.
    std::vector<Entry> line_;
    std::int64_t lastPressFrame_ = -1;
};

}  // namespace brumvale
