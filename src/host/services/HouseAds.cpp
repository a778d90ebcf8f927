/*
 * Plays the part of an ad network by showing one shared placard. Initialize and LoadRewarded post
 * their answers through MainThread instead of calling back from within the call. Show reports a
 * failure, or the opening events, before it returns.
 */
#include "host/services/HouseAds.h"

#include "engine/timing/MainThread.h"
#include "game/services/house/HousePlacard.h"

namespace brumvale {
namespace {

class HouseAd : public LoadedAd {
public:
    // The counter belongs to the HouseAds and is shared by its ads: with every = 3, the third
    // counted show fails whichever ad it is. The HouseAds must therefore outlive the ads it hands
    // out.
    explicit HouseAd(HouseAds::FailureRate& shows) : shows_(shows) {}

    std::string Description() const override { return "house placard"; }
    bool CanShow() const override { return !shown_; }

    void Show(Listener listener) override {
        // Set before the checks, so a show that fails uses up the ad as well.
        shown_ = true;
        HousePlacard* placard = HousePlacard::instance;
        if (!placard || placard->IsUp()) return listener.failed("The placard is not free.");
        if (shows_.NextFails()) return listener.failed("The settings ask for this failure.");

        placard->Play([listener](bool watched) {
            if (watched) listener.rewarded("placard", 1);
            listener.closed();
        });
        listener.opened();
        listener.impression();
        listener.paid(0);
    }

private:
    HouseAds::FailureRate& shows_;
    bool shown_ = false;
};

}  // namespace

void HouseAds::Initialize(Started started) {
    MainThread::Post([started = std::move(started)] { started({{.name = "House", .ready = true}}); });
}

void HouseAds::LoadRewarded(const std::string& /*unitId*/, const AdRequest& /*request*/, Loaded loaded) {
    MainThread::Post([this, loaded = std::move(loaded)] {
        if (loads_.NextFails()) return loaded(nullptr, "No fill.");
        loaded(std::make_unique<HouseAd>(shows_), "");
    });
}

}  // namespace brumvale
