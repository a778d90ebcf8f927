/*
 * Adds one line per call, opening the file anew each time, and moves a full file aside before
 * writing.
 */
#include "host/services/JsonLines.h"

#include <fmt/chrono.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Outside.h"

namespace brumvale {

void JsonLines::Append(nlohmann::json record) {
    if (file_.empty()) return;
    const std::time_t local = Outside().clock->Now().time_since_epoch().count();
    // The clock's count already includes the zone's offset, so gmtime formats it without shifting
    // it again.
    record["time"] = fmt::format("{:%FT%T}", fmt::gmtime(local));

    std::error_code absent;
    // For a missing file, file_size returns the largest value, which passes the size test; the
    // error code prevents a rename.
    if (std::filesystem::file_size(file_, absent) >= kMaxBytes && !absent) {
        std::filesystem::rename(file_, file_.string() + ".old", absent);
    }
    std::ofstream out(file_, std::ios::app);
    out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    if (!out && !std::exchange(warned_, true)) Log::Warning("Cannot write {}", file_.string());
}

}  // namespace brumvale
