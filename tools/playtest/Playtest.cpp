/*
 * Ticks the game in a loop, handing each tick a fixed 1/fps however long it really took, and
 * gathers a `Summary` on the way. A frame runs in a set order: tick, drawing if asked for,
 * pictures that are due, the watchers, and the bot last. Samples and watchers start once the shop
 * has loaded, while the bot thinks from the first frame. `Run` ends on the goal, the time limit,
 * the caller's `stop` or a refused save, and then completes the summary from the state of the
 * game.
 */
#include "playtest/Playtest.h"

#include <chrono>

#include "content/shop/AreaId.h"
#include "engine/core/Lists.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "host/render/Offscreen.h"

namespace brumvale {
namespace {

constexpr double kDefaultMinutes = 180;
constexpr double kShotDelay = 1;
constexpr double kLoadingShotTime = 4.5;

/// Runs with the game's time, from a fixed morning, so that one seed gives one game on any day.
class GameClock : public Clock {
    std::chrono::local_seconds Now() const override {
        using namespace std::chrono;
        // Fractions of a second are cut off: 75.9 seconds into the game it is 09:01:15.
        return local_days(2030y / May / 1) + 9h + seconds(static_cast<long>(Time::RealNow()));
    }
};

// Hands the path back so that the folder can be made within the constructor's initialiser list,
// before `lock_` is built on it.
const std::filesystem::path& MadeFolder(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    return data;
}

Platform PlaytestPlatform(const std::filesystem::path& data) {
    Platform platform = MakePlatform(data);
    platform.clock = std::make_unique<GameClock>();
    return platform;
}

template <class Action>
float Milliseconds(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Reorders `samples` in place, which does no harm to later calls, as each looks for its own rank
// again. Of ten samples, a share of 0.5 gives index 4.5, cut to 4, the fifth smallest; a share of
// 1 gives index 9, the largest.
double Percentile(std::vector<float>& samples, double share) {
    if (samples.empty()) return 0;
    const auto nth = samples.begin() + static_cast<long>(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, nth);
    return *nth;
}

}  // namespace

// The members are built in the order in which the header declares them. `shop_` searches the
// scene, so it has to come after `application_`, and the bot and the watchers that take `shop_`
// come after both. On the way out the order is reversed, and the lock is let go after the
// application has ended.
Playtest::Playtest(PlaytestOptions options, std::ostream& report)
    : options_(std::move(options)),
      report_(report),
      lock_(MadeFolder(options_.data)),
      application_(PlaytestPlatform(options_.data), {.seed = options_.seed}),
      bot_(shop_, options_.ads),
      stallWatch_(shop_),
      milestones_(shop_),
      tally_(shop_) {
    // Whether `drawing` is set decides if `PlayFrame` draws and times each frame. With just a
    // folder for pictures, the view is made but used for saving alone.
    if (options_.render) summary_.drawing = Summary::Drawing{};
    if (options_.render || !options_.shots.empty())
        view_ = std::make_unique<Offscreen>(options_.width, options_.height,
                                            options_.render ? Quality::Low : Quality::High);
    if (!options_.shots.empty()) std::filesystem::create_directories(options_.shots);
    // Taken and touched now, so that the samples do not pass for a leak of the game's.
    updateMs_.assign(static_cast<std::size_t>(Minutes() * 60 * options_.fps), 0);
    // `clear` keeps the capacity, so adding that many samples allocates nothing: 648,000 of them
    // for 180 minutes at 60 fps.
    updateMs_.clear();
    shotsDue_.emplace_back(kLoadingShotTime, "loading");
}

// Defined here, where `Offscreen` is a complete type, because the `unique_ptr` has to delete it.
// The header merely declares that class.
Playtest::~Playtest() = default;

Summary Playtest::Run(const std::function<bool()>& stop) {
    const double end = Minutes() * 60;
    std::string refused;
    while (Time::RealNow() < end && !IsGoalReached() && !(stop && stop()) && refused.empty()) {
        PlayFrame();
        refused = shop_.RefusedSave();
    }
    if (!refused.empty()) Report("the save was refused: " + refused);

    // A run without a goal counts as successful once the shop has loaded.
    summary_.reached = options_.goal == PlaytestOptions::Goal::None ? !shop_.IsLoading() : IsGoalReached();
    summary_.gameSeconds = Time::RealNow();
    // A run can end before there is a game manager; level and money then keep their initial
    // values. The stored level counts from 0 and the reported one from 1, as in `IsGoalReached`.
    if (GameManager::instance) {
        summary_.level = GameManager::instance->playerCurrentLevel + 1;
        summary_.money = SQLiteDatabaseManager::Money();
    }
    summary_.built = shop_.Built();
    summary_.buildable = shop_.Buildable();
    summary_.exceptions = Log::Current().ExceptionCount();
    summary_.overlaps = crowdWatch_.Overlaps();
    summary_.tallestPileM = crowdWatch_.TallestPile();
    for (const auto& [what, cause] : crowdWatch_.Causes()) {
        Report(fmt::format("overlap: {} ({} frames from {})", what, cause.frames,
                           CountdownText(static_cast<float>(cause.firstSeconds))));
    }
    summary_.updateMsMedian = Percentile(updateMs_, 0.5);
    summary_.updateMsP99 = Percentile(updateMs_, 0.99);
    summary_.updateMsMax = Percentile(updateMs_, 1);
    if (summary_.drawing) summary_.drawing->frameMsMedian = Percentile(frameMs_, 0.5);
    return summary_;
}

double Playtest::Minutes() const {
    return options_.minutes.value_or(kDefaultMinutes);
}

bool Playtest::IsGoalReached() const {
    // Has to stay first: the cases below use `GameManager::instance` without testing it for null.
    if (shop_.IsLoading()) return false;
    switch (options_.goal) {
        case PlaytestOptions::Goal::Tutorial:
            return shop_.areas.at(static_cast<int>(AreaId::TableB))->_currentTask->_unlockable->isPurchased;
        case PlaytestOptions::Goal::Level:
            return GameManager::instance->playerCurrentLevel + 1 >= options_.level;
        case PlaytestOptions::Goal::Complete:
            // The level has to equal the number of entries in `levelStars`, one more than the last
            // index: with three entries it must be 3. Having built everything is not enough by
            // itself.
            return shop_.Built() == shop_.Buildable() &&
                   GameManager::instance->playerCurrentLevel == Count(GameManager::instance->levelStars);
        case PlaytestOptions::Goal::None:
            break;
    }
    return false;
}

void Playtest::PlayFrame() {
    const float updateMs = Milliseconds([this] { application_.Tick(1.0f / static_cast<float>(options_.fps)); });
    // Frames spent loading are left out, so the percentiles describe play.
    if (!shop_.IsLoading()) updateMs_.push_back(updateMs);

    if (auto& drawing = summary_.drawing) {
        FrameStats stats;
        const float drawMs = Milliseconds([&] { stats = view_->Draw(); });
        if (!shop_.IsLoading()) frameMs_.push_back(updateMs + drawMs);
        drawing->trianglesMax = std::max(drawing->trianglesMax, stats.triangles);
        drawing->drawCallsMax = std::max(drawing->drawCallsMax, stats.drawCalls);
    }
    while (!shotsDue_.empty() && shotsDue_.front().first <= Time::RealNow()) SaveShot(TakeFirst(shotsDue_).second);
    // `nextTimedShot_` starts at 0, so the first of these pictures is taken in the first frame
    // after loading. The next is counted from the present time: taken at 5.0 with an interval of
    // 2, it is followed at 7.0.
    if (options_.every > 0 && !shop_.IsLoading() && Time::RealNow() >= nextTimedShot_) {
        nextTimedShot_ = Time::RealNow() + options_.every;
        SaveShot(fmt::format("t{:06.1f}", Time::RealNow()));
    }

    if (!shop_.IsLoading()) crowdWatch_.Look(1.0f / static_cast<float>(options_.fps));
    constexpr int kFramesPerLook = 6;
    // At 60 fps this makes ten looks a second, at 30 fps five. The crowd watch above looks in each
    // frame and is told the frame's length.
    if (!shop_.IsLoading() && Time::Frame() % kFramesPerLook == 0) Observe();
    // Comes after the watchers, so that they see what the tick has left before the bot acts on it.
    bot_.Think();
}

void Playtest::Observe() {
    for (const std::string& stall : stallWatch_.Look()) {
        ++summary_.stalls;
        Report("stall: " + stall);
    }
    for (const std::string& milestone : milestones_.Look()) {
        Report(milestone);
        summary_.milestones.push_back(milestone);
        // The delay is the same for each milestone, so they queue in the order they happened, and
        // `PlayFrame` can take them from the front.
        shotsDue_.emplace_back(Time::RealNow() + kShotDelay, milestone);
    }
    tally_.Look(summary_);
    if (std::exchange(summary_.built, shop_.Built()) != summary_.built || summary_.built == shop_.Buildable())
        lastPurchase_ = Time::RealNow();
    summary_.longestGapSeconds = std::max(summary_.longestGapSeconds, Time::RealNow() - lastPurchase_);
}

// `std::endl` flushes the stream, so a long run can be followed line by line.
void Playtest::Report(std::string_view line) {
    report_ << CountdownText(static_cast<float>(Time::RealNow())) << "  " << line << std::endl;
}

void Playtest::SaveShot(std::string_view name) {
    // The constructor makes `view_` whenever there is a folder for pictures, so this test also
    // guards the pointer. The number goes up just with a saved picture; the first file is
    // `00_loading.png`.
    if (!options_.shots.empty()) view_->Save(options_.shots / fmt::format("{:02}_{}.png", shotsSaved_++, name));
}

}  // namespace brumvale
