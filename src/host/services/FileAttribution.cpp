/*
 * Turns consent, launches and ad earnings into JSON records appended through reports_, and stands
 * in for the service's replies. Start and ReportAdRevenue append first and then call their handler
 * with a fixed status before returning, so a handler set later misses that answer.
 */
#include "host/services/FileAttribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace brumvale {
namespace {

constexpr int kAccepted = 200;

}  // namespace

void FileAttribution::SetConsent(const AttributionConsent& consent) {
    reports_.Append({
        {"report", "consent"},
        {"gdpr", consent.subjectToGdpr},
        {"dataUsage", consent.dataUsage},
        {"adPersonalization", consent.adPersonalization},
    });
}

void FileAttribution::SetResponseHandlers(ResponseHandler toRequests, ResponseHandler toInAppEvents) {
    toRequests_ = std::move(toRequests);
    toInAppEvents_ = std::move(toInAppEvents);
}

void FileAttribution::Start() {
    reports_.Append({{"report", "launch"}, {"hasKey", hasKey_}});
    // An empty std::function throws when called, so a launch without a handler is recorded and
    // simply goes unanswered.
    if (toRequests_) toRequests_(kAccepted);
}

void FileAttribution::ReportAdRevenue(const AdRevenue& report) {
    reports_.Append({
        {"report", "adRevenue"},
        {"network", report.monetizationNetwork},
        {"currency", report.currency},
        {"revenue", report.revenue},
    });
    if (toInAppEvents_) toInAppEvents_(kAccepted);
}

void FileAttribution::WriteLog(const std::string& line) {
    if (debug_) Log::Info("Attribution: {}", line);
}

}  // namespace brumvale
