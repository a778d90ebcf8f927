/*
 * Filters each line, prints it if asked to, then raises it to the listeners of `written`.
 * Exceptions are counted, and are printed and raised whatever the settings.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace brumvale {
namespace {

void Print(LogLevel level, std::string_view line) {
    static spdlog::logger logger("brumvale", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    // Indexed by LogLevel, so the order must match that enum: Error is 2 and picks err.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};
    logger.log(kLevels.at(static_cast<std::size_t>(level)), line);
}

}  // namespace

void Log::Exception(const std::exception& exception, std::string_view where) {
    ++Current().exceptionCount_;
    Current().Write(LogLevel::Exception, fmt::format("{}: {}", where, exception.what()));
}

void Log::Write(LogLevel level, std::string_view line) {
    const bool exception = level == LogLevel::Exception;
    if (!enabled && !exception) return;
    if (print_ || exception) Print(level, line);
    written.Raise(level, line);
}

}  // namespace brumvale
