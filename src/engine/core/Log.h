#pragma once

#include <exception>
#include <fmt/format.h>
#include <string_view>

#include "engine/core/Ambient.h"
#include "engine/core/Event.h"

namespace brumvale {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log. Main thread only.
class Log : public Ambient<Log> {
public:
    /// With `print`, lines also go to the standard error stream.
    explicit Log(bool print) : print_(print) {}

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Current().Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Current().Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Current().Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Reports an exception that ended a callback or routine of `where`. It is written even while the log is off.
    static void Exception(const std::exception& exception, std::string_view where);

    int ExceptionCount() const { return exceptionCount_; }

    bool enabled = true;
    Event<LogLevel, std::string_view> written;

private:
    void Write(LogLevel level, std::string_view line);

    bool print_;
    int exceptionCount_ = 0;
};

/// Runs game code on the engine's behalf: an exception ends that code and is logged, and the game goes on.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Exception(exception, where);
    }
}

}  // namespace brumvale
