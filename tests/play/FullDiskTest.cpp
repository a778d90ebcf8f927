/*
 * Plays the game to completion while the save file fails at each write between 120 and 600 on the
 * game's clock, then opens the same folder in a second run and compares what it loads with what
 * the first run held. The frame callback and the fault handler share `full`: the callback sets it
 * each frame, and the handler throws for as long as it is set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/storage/SaveFile.h"
#include "engine/timing/Time.h"
#include "engine/ui/Text.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace brumvale {
namespace {

using Save = SQLiteDatabaseManager;

/// Some text on screen begins with `words`.
bool Shown(std::string_view words) {
    return std::ranges::any_of(Scene::Top().GetAll<Text>(),
                               [&](const Text* text) { return text->IsLive() && text->GetText().starts_with(words); });
}

TEST(LongFullDisk, APlayThroughWhoseDiskFillsEarlyAndIsFreedLaterLosesNothing) {
    constexpr double kFillsAt = 120;
    constexpr double kFreedAt = 600;
    const TempFolder data;
    std::ostringstream report;
    Summary summary;
    int money = 0;
    int stars = 0;
    {
        // The first run lives in this block so that it has ended before `again` opens the same
        // folder.
        Playtest run({.data = data.Path(), .seed = 3, .fps = 30, .goal = PlaytestOptions::Goal::Complete}, report);
        bool full = false;
        int failed = 0;
        SaveFile::Current().SetFault([&](int, std::string_view) {
            if (!full) return;
            ++failed;
            // The warning on screen is expected to end with this very text.
            throw std::runtime_error("database or disk is full");
        });
        bool warned = false;
        bool savedAgain = false;
        summary = run.Run([&] {
            full = Time::Now() >= kFillsAt && Time::Now() < kFreedAt;
            // Searching all texts is done once in 30 frames, which is once a second at 30 fps.
            if (Time::Frame() % 30 == 0) {
                warned |= full && Shown("Progress cannot be saved: database or disk is full");
                savedAgain |= !full && warned && Shown("Progress is saved again");
            }
            return false;
        });
        EXPECT_TRUE(summary.Passed()) << report.str();
        EXPECT_GT(failed, 100);
        EXPECT_TRUE(warned && savedAgain);
        money = Save::Money();
        stars = Save::Stars();
    }

    Playtest again({.data = data.Path(), .fps = 30, .minutes = 0.2}, report);
    // Returning true ends the run, here as soon as the shop has loaded.
    again.Run([&] { return !again.Shop().IsLoading(); });
    EXPECT_EQ(again.Shop().Built(), summary.built);
    EXPECT_EQ(summary.built, summary.buildable);
    EXPECT_EQ(Save::Money(), money);
    EXPECT_EQ(Save::Stars(), stars);
}

}  // namespace
}  // namespace brumvale
