/*
 * Redraws the log list at most once a frame, and only while the panel is open. Changes in the
 * history merely mark it stale.
 */
#include "game/devtools/LogConsole.h"

#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace brumvale {
namespace {

constexpr float kNearTheEnd = 0.001f;

}  // namespace

void LogConsole::Awake() {
    history->changed.Subscribe(*this, [this] { stale = true; });
    SetOpen(true);
}

void LogConsole::SetOpen(bool open) {
    panel->SetActive(open);
    openTab->Owner().SetActive(!open);
}

void LogConsole::Update() {
    // A closed console stays stale, so it catches up when it is opened.
    if (stale && panel->IsActive()) ShowHistory();
}

void LogConsole::ShowHistory() {
    stale = false;
    const bool fits = list->content->ActualSize().y <= list->Owner().Get<Rect>()->ActualSize().y;
    // Measured before rows are added, because new ones lengthen the content and shift the
    // position. Zero is the end of the list.
    const bool following = fits || list->NormalizedPosition() < kNearTheEnd;

    const auto& lines = history->Lines();
    // Rows are kept and refilled, so only the missing ones are created.
    while (rows.size() < lines.size())
        rows.emplace_back(row.InstantiateUnder(list->content->Owner()).GetAll<Text>().at(0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rows[i]->SetText(lines[i].text);
        rows[i]->color = levelColors.at(static_cast<std::size_t>(lines[i].level));
    }
    if (following) list->SetNormalizedPosition(0);
}

}  // namespace brumvale
