/*
 * Runs the real analytics manager against a file-writing service, to test the moment when a worker
 * thread's report makes it ready. Each test repeats this over many fresh launches, since the
 * timing between the threads differs from run to run.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/scene/Scene.h"
#include "engine/timing/MainThread.h"
#include "game/services/FirebaseManager.h"
#include "host/services/FileAnalytics.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

namespace brumvale {
namespace {

constexpr int kLaunches = 50;

/// As much of the engine as the hand-over touches, in the engine's order.
struct Launch {
    // Members are destroyed in reverse order, so the folder outlives everything that may still
    // write into it.
    TempFolder data;
    Platform platform{.clock = std::make_unique<ManualClock>(),
                      .analytics = std::make_unique<FileAnalytics>(data.Path() / "events")};
    PlatformLink link{platform};
    Log log{false};
    MainThread mainThread;
    Scene scene;
    FirebaseManager& analytics = Scene::Root().AddChild("Analytics").Add<FirebaseManager>();
};

TEST(AnalyticsHandOver, EventsLoggedWhileTheWorkerReportsArriveOnceAndInOrder) {
    for (int i = 0; i < kLaunches; ++i) {
        Launch launch;
        int logged = 0;
        while (!launch.analytics.Initialized()) {
            // Events are named 0, 1, 2 and so on, so each name tells the line it belongs on.
            launch.analytics.LogEvent(std::to_string(logged++));
            launch.mainThread.RunPosted();
            // Keeps the file from being turned over when the worker is slow to start.
            while (logged >= 1000 && !launch.analytics.Initialized()) launch.mainThread.RunPosted();
        }
        // One more event after the hand-over must land behind those logged before it.
        launch.analytics.LogEvent(std::to_string(logged++));

        std::ifstream file(launch.data.Path() / "events");
        int read = 0;
        for (std::string line; std::getline(file, line);) {
            // If event 3 were lost, the fourth line would read "4" where "3" is expected; a
            // repeated event shows up the same way.
            ASSERT_EQ(nlohmann::json::parse(line)["event"], std::to_string(read++));
        }
        EXPECT_EQ(read, logged);
    }
}

TEST(AnalyticsHandOver, QuittingAtOnceWaitsForTheWorker) {
    // The temporary is destroyed at the end of each statement, so every round quits right after
    // the start, without running posted work.
    for (int i = 0; i < kLaunches; ++i) EXPECT_FALSE(Launch().analytics.Initialized());
}

}  // namespace
}  // namespace brumvale
