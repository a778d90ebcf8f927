#pragma once

#include "host/services/JsonLines.h"
#include "platform/Attribution.h"

namespace brumvale {

/// Attribution that never leaves the machine: reports go to a file. The key is never written.
class FileAttribution : public Attribution {
public:
    /// With an empty path, reports are dropped.
    explicit FileAttribution(std::filesystem::path file) : reports_(std::move(file)) {}

    void SetConsent(const AttributionConsent& consent) override;
    void SetResponseHandlers(ResponseHandler toRequests, ResponseHandler toInAppEvents) override;
    void Initialize(const std::string& key) override { hasKey_ = !key.empty(); }
    void SetDebug(bool debug) override { debug_ = debug; }
    void Start() override;
    void ReportAdRevenue(const AdRevenue& report) override;
    void WriteLog(const std::string& line) override;

private:
    JsonLines reports_;
    ResponseHandler toRequests_;
    ResponseHandler toInAppEvents_;
    bool hasKey_ = false;
    bool debug_ = false;
};

}  // namespace brumvale
