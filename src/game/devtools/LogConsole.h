#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Wired.h"
#include "game/devtools/LogHistory.h"

namespace brumvale {

class Button;
class ScrollView;
class Text;

/// Shows the log's history in a list that follows new lines while it is scrolled to the end. Closed, it leaves a tab
/// that opens it again.
class LogConsole : public Component {
public:
    void SetOpen(bool open);

    void Awake() override;
    void Update() override;

    Wired<LogHistory> history;
    Wired<Object> panel;
    Wired<Button> closeButton;
    Wired<Button> openTab;
    Wired<ScrollView> list;
    Prefab row;                        ///< Holds one text.
    std::array<Color, 4> levelColors;  ///< By `LogLevel`.

private:
    void ShowHistory();

    Handles<Text> rows;
    bool stale = true;
};

}  // namespace brumvale
