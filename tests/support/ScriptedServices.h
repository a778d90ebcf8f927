#pragma once

#include <deque>
#include <future>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace brumvale {

// Outside services that record what they are asked and answer when and as a test tells them to.

struct ScriptedNetwork : Network {
    bool IsReachable() override { return reachable; }
    Pending<HttpResponse> Get(const std::string& /*url*/) override {
        ++requests;
        return Ready(HttpResponse{.error = error});
    }

    bool reachable = true;
    std::string error;
    int requests = 0;
};

struct ScriptedAnalytics : Analytics {
    // Only stores the callback, so the test decides when the check ends by calling `report`. The
    // returned future has no shared state, so there is nothing to wait on.
    std::future<void> CheckDependencies(CheckReport checkReport) override {
        report = std::move(checkReport);
        return {};
    }
    void EnableCollection() override { collecting = true; }
    // Events sent before collection is enabled keep their place but lose their name: sending "a",
    // enabling, then sending "b" leaves "(lost)", "b".
    void Send(const std::string& eventName) override { sent.push_back(collecting ? eventName : "(lost)"); }
    void SetPushHooks(PushHooks hooks) override { push = std::move(hooks); }

    CheckReport report;
    bool collecting = false;
    std::vector<std::string> sent;
    PushHooks push;
};

struct ScriptedAttribution : Attribution {
    void SetConsent(const AttributionConsent& given) override {
        // Both consents are needed: under GDPR, data usage without ad personalization is recorded
        // as "refusal". Consent, initialization and start share one list, so their order can be
        // checked.
        calls.emplace_back(!given.subjectToGdpr                         ? "no gdpr"
                           : given.dataUsage && given.adPersonalization ? "consent"
                                                                        : "refusal");
    }
    void SetResponseHandlers(ResponseHandler, ResponseHandler) override {}
    void Initialize(const std::string& key) override { calls.push_back("initialize " + key); }
    void SetDebug(bool) override {}
    void Start() override { calls.emplace_back("start"); }
    void ReportAdRevenue(const AdRevenue& report) override { revenue.push_back(report); }
    void WriteLog(const std::string&) override {}

    std::vector<std::string> calls;
    std::vector<AdRevenue> revenue;
};

struct ScriptedConsent : Consent {
    // `done` runs inside the call, after the count has gone up, so the caller must be ready for an
    // answer before Update returns.
    void Update(const ConsentRequest&, Done done) override {
        ++updates;
        done(updateError);
    }
    ConsentStatus Status() const override { return status; }
    bool IsFormAvailable() const override { return formAvailable; }
    void LoadForm(Done done) override { done(loadError); }
    // The form stays open until the test calls `dismiss`.
    void ShowForm(Done dismissed) override { dismiss = std::move(dismissed); }

    ConsentStatus status = ConsentStatus::NotRequired;
    std::string updateError;
    bool formAvailable = true;
    std::string loadError;
    int updates = 0;
    Done dismiss;
};

// Loads are answered at once, while shown ads queue up in `showings` until the test plays out
// their events through the stored listeners.
struct ScriptedAds : AdNetwork {
    // Holds its own copy of the unit's name, so it stays usable after the ad is gone.
    struct Showing : LoadedAd::Listener {
        std::string unitId;
    };

    struct Ad : LoadedAd {
        Ad(ScriptedAds& from, std::string id) : network(from), unitId(std::move(id)) {}

        std::string Description() const override { return unitId; }
        bool CanShow() const override { return !shown; }
        void Show(Listener listener) override {
            // An ad can be shown once; CanShow is false from here on.
            shown = true;
            network.showings.push_back({std::move(listener), unitId});
        }

        ScriptedAds& network;
        std::string unitId;
        bool shown = false;
    };

    void RaiseEventsOnMainThread() override {}
    void Initialize(Started started) override {
        ++starts;
        // Reports a single adapter, and that one as not ready, so callers meet a partly failed
        // start.
        started({{.name = "Broken", .ready = false}});
    }
    void LoadRewarded(const std::string& unitId, const AdRequest&, Loaded loaded) override {
        // Recorded before the outcome is known, so loads without a fill are listed too.
        loads.push_back(unitId);
        if (fills(unitId)) return loaded(std::make_unique<Ad>(*this, unitId), "");
        loaded(nullptr, "no fill");
    }

    // Fills every unit by default; a test replaces it to refuse some or all of them.
    std::function<bool(const std::string& unitId)> fills = [](const std::string&) { return true; };
    int starts = 0;
    std::vector<std::string> loads;
    std::deque<Showing> showings;
};

}  // namespace brumvale
