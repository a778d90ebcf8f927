#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include "host/app/Application.h"
#include "host/app/FolderLock.h"
#include "playtest/Bot.h"
#include "playtest/CrowdWatch.h"
#include "playtest/Milestones.h"
#include "playtest/Options.h"
#include "playtest/StallWatch.h"
#include "playtest/Summary.h"
#include "playtest/Tally.h"

namespace brumvale {

class Offscreen;

/// The real game without a window, played by the bot as fast as it will go.
class Playtest {
public:
    /// Milestones and stalls are written to `report` as they happen.
    Playtest(PlaytestOptions options, std::ostream& report);
    ~Playtest();

    /// Plays until the goal is reached or the time is up, or until `stop` holds.
    Summary Run(const std::function<bool()>& stop = {});

    const ShopView& Shop() const { return shop_; }

private:
    double Minutes() const;
    bool IsGoalReached() const;
    void PlayFrame();
    void Observe();
    void Report(std::string_view line);
    void SaveShot(std::string_view name);

    PlaytestOptions options_;
    std::ostream& report_;
    /// A window playing on the same folder would have its progress overwritten with this game's.
    FolderLock lock_;
    Application application_;
    std::unique_ptr<Offscreen> view_;
    ShopView shop_;
    Bot bot_;
    StallWatch stallWatch_;
    CrowdWatch crowdWatch_;
    Milestones milestones_;
    Tally tally_;

    Summary summary_;
    double lastPurchase_ = 0;
    std::vector<float> updateMs_;
    std::vector<float> frameMs_;
    /// Milestones wait a moment for their picture, until what was built has sprung up.
    std::vector<std::pair<double, std::string>> shotsDue_;
    int shotsSaved_ = 0;
    double nextTimedShot_ = 0;
};

}  // namespace brumvale
