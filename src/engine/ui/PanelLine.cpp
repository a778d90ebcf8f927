/*
 * Keeps a queue of open panels, rebuilt a little each frame, and holds back the canvases of those
 * that must wait. Joining sets up the members; the late update then drops closed panels, appends
 * newly open ones and marks the canvases anew.
 */
#include "engine/ui/PanelLine.h"

#include <algorithm>

#include "engine/timing/Time.h"
#include "engine/ui/Ui.h"

namespace brumvale {

void PanelLine::Join(Object& panel, bool waits) {
    members_.push_back({panel, panel.GetInParents<Canvas>(), waits});
    // Front first, so that of panels that open together the one in front is seen first.
    std::ranges::stable_sort(members_, std::ranges::greater{},
                             [](const Member& member) { return member.canvas ? member.canvas->sortOrder : 0; });
    // Entries point into `members_`, which the push and the sort have just rearranged, so they
    // cannot be kept. The next late update fills the line again.
    line_.clear();
}

void PanelLine::Awake() {
    Ui::Current().buttonClicked.Subscribe(*this, [this] { lastPressFrame_ = Time::Frame(); });
}

void PanelLine::LateUpdate() {
    std::erase_if(line_, [](const Entry& entry) { return !entry.member->IsOpen(); });
    for (const Member& member : members_) {
        if (member.IsOpen() && !IsInLine(member)) line_.push_back({&member, lastPressFrame_ == Time::Frame()});
    }
    // Every flag is dropped first, so that a panel which has reached the front or closed does not
    // stay held back.
    for (const Member& member : members_) {
        if (member.canvas) member.canvas->heldBack = false;
    }
    for (std::size_t place = 1; place < line_.size(); ++place) {
        Canvas& canvas = *line_[place].member->canvas;
        const bool waits = line_[place].member->waits && !line_[place].asked;
        // A panel that shares the front one's canvas is spared, since holding that canvas back
        // would hide the front panel too.
        if (waits && &canvas != line_.front().member->canvas) canvas.heldBack = true;
    }
}

bool PanelLine::IsInLine(const Member& member) const {
    return std::ranges::any_of(line_, [&](const Entry& entry) { return entry.member == &member; });
}

}  // namespace brumvale
