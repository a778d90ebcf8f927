/*
 * Fetches settings over HTTP and falls back on a cached copy. The Pending from Fetch polls the
 * request, and once there is a response Settle parses it. A body that parses is written to the
 * cache as received; any other leaves the cache untouched and has it read instead.
 */
#include "host/services/WebRemoteSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "host/services/HttpGet.h"

namespace brumvale {
namespace {

/// Anything but an object of numbers and switches counts as nothing fetched.
template <class Source>
RemoteValues Parse(Source& source, RemoteValues::Origin origin) {
    // With exceptions off, bad or empty input gives a discarded value, which is no object. A cache
    // file that cannot be opened ends here as well.
    const auto json = nlohmann::json::parse(source, nullptr, false);
    if (!json.is_object()) return {};
    RemoteValues parsed{.origin = origin};
    for (const auto& [key, value] : json.items()) {
        if (!value.is_number() && !value.is_boolean()) return {};
        // The two branches meet as double, so true becomes 1 and false 0.
        parsed.values[key] = value.is_number() ? value.template get<double>() : value.template get<bool>();
    }
    return parsed;
}

}  // namespace

Pending<RemoteValues> WebRemoteSettings::Fetch() {
    if (url_.empty()) return Ready(RemoteValues{});
    // Captures this, so the settings object must outlive the Pending.
    return [this, request = HttpGet(url_, timeout_)]() -> std::optional<RemoteValues> {
        const auto response = request();
        if (!response) return std::nullopt;
        return Settle(*response);
    };
}

RemoteValues WebRemoteSettings::Settle(const HttpResponse& response) const {
    RemoteValues fetched = Parse(response.body, RemoteValues::Origin::Remote);
    if (fetched.origin == RemoteValues::Origin::Remote) {
        WriteCache(response.body);
        return fetched;
    }
    Log::Warning("No remote settings: {}", response.error.empty() ? "not the expected JSON" : response.error);
    std::ifstream cache(cacheFile_);
    return Parse(cache, RemoteValues::Origin::Cached);
}

void WebRemoteSettings::WriteCache(const std::string& body) const {
    std::ofstream cache(cacheFile_);
    cache << body << std::flush;
    if (!cache) Log::Warning("Cannot write {}", cacheFile_.string());
}

}  // namespace brumvale
