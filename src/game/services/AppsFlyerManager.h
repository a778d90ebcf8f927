#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brumvale {

/// Starts attribution once consent is gathered and the ad network runs, and reports what each ad earned.
class AppsFlyerManager : public Component {
public:
    /// `revenue` is in millionths of the currency.
    static void LogAdMob(double revenue);

    void Start() override;

    std::string _devKey;

private:
    Routine SetUp();
    static void PassConsentOn();
};

}  // namespace brumvale
