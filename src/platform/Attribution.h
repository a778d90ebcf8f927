#pragma once

#include <functional>
#include <string>

namespace brumvale {

struct AttributionConsent {
    bool subjectToGdpr = false;
    bool dataUsage = false;
    bool adPersonalization = false;
};

struct AdRevenue {
    enum class Mediation { AdNetwork };

    std::string monetizationNetwork;
    Mediation mediation = Mediation::AdNetwork;
    std::string currency;
    double revenue = 0;
};

/// The service that is told of the install and of what each ad earned.
class Attribution {
public:
    using ResponseHandler = std::function<void(int statusCode)>;

    virtual ~Attribution() = default;

    virtual void SetConsent(const AttributionConsent& consent) = 0;
    virtual void SetResponseHandlers(ResponseHandler toRequests, ResponseHandler toInAppEvents) = 0;
    virtual void Initialize(const std::string& key) = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void Start() = 0;
    virtual void ReportAdRevenue(const AdRevenue& report) = 0;

    /// Writes to the service's own log.
    virtual void WriteLog(const std::string& line) = 0;
};

}  // namespace brumvale
