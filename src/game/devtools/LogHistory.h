#pragma once

#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace brumvale {

/// Keeps the latest lines of the log, so that a console opened late can show what led up to it.
class LogHistory : public Component {
public:
    static constexpr std::size_t kMaxLines = 200;

    struct Line {
        LogLevel level;
        std::string text;
    };

    /// Oldest first.
    const std::deque<Line>& Lines() const { return lines; }

    void Awake() override { Log::Current().written.Subscribe(*this, &LogHistory::Append); }

    Event<> changed;

private:
    void Append(LogLevel level, std::string_view text) {
        if (lines.size() == kMaxLines) lines.pop_front();
        lines.push_back({level, std::string(text)});
        changed.Raise();
    }

    std::deque<Line> lines;
};

}  // namespace brumvale
