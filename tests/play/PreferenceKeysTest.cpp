#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "game/core/PreferenceKeys.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace brumvale {
namespace {

PreferenceKind KindOf(const SQLite::Column& value) {
    if (value.isInteger()) return PreferenceKind::Int;
    if (value.isFloat()) return PreferenceKind::Float;
    return PreferenceKind::String;
}

// An older preferences file is taken over only for the keys on the list, so a key that the game touches and the list
// lacks is lost for every player who upgrades.
TEST(LongPreferenceKeys, EveryKeyThatAPlayThroughTouchesIsOnTheListWithTheKindItHolds) {
    TempFolder data;
    std::set<std::string, std::less<>> touched;
    Preferences::watch = [&](std::string_view key) { touched.emplace(key); };
    {
        std::ostringstream report;
        Playtest run({.data = data.Path(), .seed = 3, .goal = PlaytestOptions::Goal::Complete, .ads = true}, report);
        EXPECT_TRUE(run.Run().reached) << report.str();
    }
    Preferences::watch = nullptr;

    // The scene's start, every zone, the staff, the prizes, the race and the tutorial's steps.
    EXPECT_GT(touched.size(), 60u);
    for (const std::string& key : touched) EXPECT_NE(FindPreferenceKey(key), nullptr) << key;

    SQLite::Database file((data.Path() / SaveFile::kFileName).string(), SQLite::OPEN_READONLY);
    SQLite::Statement stored(file, "SELECT Key, Value FROM Preferences");
    while (stored.executeStep()) {
        const std::string key = stored.getColumn(0).getString();
        const PreferenceKey* listed = FindPreferenceKey(key);
        if (listed) {
            EXPECT_EQ(listed->kind, KindOf(stored.getColumn(1))) << key;
        }
    }
}

}  // namespace
}  // namespace brumvale
