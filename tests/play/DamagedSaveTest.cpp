/*
 * Damages a finished save in one way per case, lets the playtest bot play on it, and checks that
 * the game either refuses it and leaves the file as it was, or plays on with sound values. The
 * constructor builds a complete shop and plays it once, then a test changes files in the folder
 * and calls Play. Play leaves its findings in members that the next call overwrites, so they are
 * checked before it. Files are changed only between sessions, when no game has them open.
 */
#include <SQLiteCpp/Database.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingScreen.h"
#include "playtest/Playtest.h"
#include "playtest/PreparedSave.h"
#include "support/NoRootOverride.h"
#include "support/TempFolder.h"
#include "support/WriteProtection.h"

namespace brumvale {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string, just like an empty file.
std::string Contents(const fs::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

/// A complete shop that has been played for a moment, so that every file and key is there.
class DamagedSave : public testing::Test {
protected:
    DamagedSave() {
        {
            // The block ends the engine, and then the platform it was given, before Play opens the
            // same folder.
            Platform platform = MakePlatform(data.Path());
            const Engine engine(platform, {});
            BuyEverything();
        }
        Play();
    }

    /// Plays for long enough to restore and sell. `message` is what the loading screen says, if it refuses the save,
    /// and `problem` why progress could not be saved, if it could not.
    Summary Play(PlaytestOptions::Goal goal = PlaytestOptions::Goal::None) {
        std::ostringstream report;
        // Without a goal the run gets 0.6 minutes, which is 36 seconds; with one, no limit is
        // passed here.
        Playtest run({.data = data.Path(),
                      .fps = 20,
                      .goal = goal,
                      .minutes = goal == PlaytestOptions::Goal::None ? std::optional(0.6) : std::nullopt},
                     report);
        const Summary summary = run.Run();
        // `run` must still be alive here, as the loading screen, the save file and the preferences
        // are looked up in the current session.
        const auto& loading = ShopView::Find<LoadingScreen>();
        message = loading.failurePanel->IsActive() ? loading.failureText->GetText() : "";
        reported = report.str();
        problem = SaveFile::Current().Problem().value_or("");
        upgrades = 0;
        for (const char* key : {"staff_speedLevel", "office_capacityLevel", "SmallTable0"}) {
            // Adds one for a level of 1 or more, however high, so the sum stays between 0 and 3.
            upgrades += Prefs().GetInt(key) > 0;
        }
        EXPECT_EQ(summary.exceptions, 0);
        return summary;
    }

    /// Turns the save into one of the time when the preferences had a file of their own.
    void MovePreferencesToTheirOldFile() {
        nlohmann::json old = nlohmann::json::object();
        for (const auto& [key, value] : Database(database).Preferences()) {
            // Each value is stored with the type it holds, so the JSON keeps integers, floats and
            // strings apart.
            std::visit([&, &name = key](const auto& v) { old[name] = v; }, value);
        }
        std::ofstream(preferences) << old.dump();
        // Comes last, since the loop above reads this table. Without it the next start has only
        // the JSON file to take preferences from.
        SQLite::Database(database, SQLite::OPEN_READWRITE).exec("DROP TABLE Preferences");
    }

    void ExpectRefusedAndUntouched() {
        const std::string before = Contents(database);
        const Summary summary = Play();
        EXPECT_FALSE(summary.reached);
        EXPECT_THAT(message, testing::HasSubstr(database.string()));
        EXPECT_THAT(reported, testing::HasSubstr("the save was refused: " + message));
        EXPECT_LT(summary.gameSeconds, 1) << "the bot waits for nothing once the save is refused";
        // EXPECT_TRUE keeps a failure from printing two binary files, as EXPECT_EQ would.
        EXPECT_TRUE(Contents(database) == before);
    }

    // Declared before the two paths, which are built from it.
    TempFolder data;
    const fs::path database = data.Path() / "GameDatabase.db";
    const fs::path preferences = data.Path() / "preferences.json";
    std::string message;
    std::string reported;
    std::string problem;
    /// How many of three upgrades that the complete shop has are there.
    int upgrades = 0;
};

TEST_F(DamagedSave, AnUnwritableFolderIsNamedAndLeftAsItIs) {
    const WriteProtection protection(data.Path());
    ExpectRefusedAndUntouched();
}

TEST_F(DamagedSave, PlayGoesOnOverAFileThatCannotBeWrittenAndIsSavedOnceItCanBe) {
    const std::string before = Contents(database);
    {
        const WriteProtection protection(database);
        const Summary summary = Play();
        EXPECT_EQ(summary.built, summary.buildable);
        // The upgrades are read from the save, so a file that cannot be written must still load in
        // full.
        EXPECT_EQ(upgrades, 3);
        EXPECT_THAT(problem, testing::HasSubstr("readonly"));
        EXPECT_TRUE(Contents(database) == before);
    }
    // As a player who is not root, whom files that the protected game left behind could still keep from writing.
    const NoRootOverride asPlayer;
    EXPECT_GT(Play().money, 0);
    EXPECT_EQ(problem, "");
    // Contents sees the main file alone, not the log beside it, so this relies on the session
    // having closed and copied its log back.
    EXPECT_NE(Contents(database), before);
}

TEST_F(DamagedSave, ATruncatedOrGarbageDatabaseIsNamedAndLeftAsItIs) {
    const std::string whole = Contents(database);
    for (const std::string& damaged :
         {whole.substr(0, whole.size() / 2 + 100), whole.substr(0, 50), std::string(9000, 'x'),
          whole.substr(0, 4096) + std::string(whole.size() - 4096, '\x7f')}) {
        SCOPED_TRACE(damaged.size());
        std::ofstream(database, std::ios::binary) << damaged;
        ExpectRefusedAndUntouched();
    }
}

TEST_F(DamagedSave, AFileOfAnotherProgramIsNamedAndLeftAsItIs) {
    // UserInfo keeps its name but gets other columns, so the table's name alone cannot tell whose
    // file it is. The journal mode is set to DELETE so that no log is there beforehand.
    SQLite::Database(database, SQLite::OPEN_READWRITE)
        .exec(
            "PRAGMA journal_mode = DELETE; DROP TABLE UserInfo; CREATE TABLE UserInfo (Name TEXT, Email TEXT); "
            "INSERT INTO UserInfo VALUES ('Ann', 'ann@example.com')");
    ExpectRefusedAndUntouched();
    // A log here would mean that the game had switched a foreign file to its own journal mode
    // before refusing it.
    EXPECT_FALSE(fs::exists(database.string() + "-wal"));
}

TEST_F(DamagedSave, AnOlderSaveTakesItsPreferencesFileOverOnce) {
    MovePreferencesToTheirOldFile();
    Summary summary = Play();
    EXPECT_EQ(summary.built, summary.buildable);
    EXPECT_EQ(upgrades, 3);
    EXPECT_FALSE(fs::exists(preferences));

    // If the old file was not renamed, Contents gives an empty string and parse throws, which
    // fails the test.
    nlohmann::json again = nlohmann::json::parse(Contents(data.Path() / "preferences.json.imported"));
    // Opens the database anew at each call, so the keys are those of the latest session.
    const auto stored = [&] {
        std::set<std::string> keys;
        for (const auto& [key, value] : Database(database).Preferences()) keys.insert(key);
        return keys;
    };
    for (const auto& [key, value] : again.items()) EXPECT_TRUE(stored().contains(key)) << key;
    // A key of the game that the save does not hold yet.
    ASSERT_FALSE(stored().contains("RateUs"));
    again["RateUs"] = 1;
    std::ofstream(preferences) << again.dump();
    Play();
    EXPECT_FALSE(stored().contains("RateUs")) << "a save that has taken an old file over takes no other";
}

TEST_F(DamagedSave, UnreadableOldPreferencesAreKeptAsideAndTheShopStaysBuilt) {
    MovePreferencesToTheirOldFile();
    const std::string whole = Contents(preferences);
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("\xff\xfe[[")}) {
        std::ofstream(preferences) << damaged;
        const Summary summary = Play();
        // What is built is kept in the database's own tables, so losing the preferences must not
        // undo it.
        EXPECT_EQ(summary.built, summary.buildable);
        // Searches by content, so the test does not depend on the name under which the file is put
        // aside.
        EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(data.Path()),
                                        [&](const auto& file) { return Contents(file) == damaged; }));
        // Makes the save look old again for the next round; otherwise it could count as having
        // taken a file over and ignore the next one.
        SQLite::Database(database, SQLite::OPEN_READWRITE).exec("DROP TABLE IF EXISTS Preferences");
    }
}

TEST_F(DamagedSave, ANewSaveFileBesideOldPreferencesPlaysTheTutorialToItsEnd) {
    MovePreferencesToTheirOldFile();
    // Only after the move, which reads the preferences out of this database.
    fs::remove(database);
    const Summary summary = Play(PlaytestOptions::Goal::Tutorial);
    EXPECT_TRUE(summary.Passed());
    // The old file holds all three upgrades, so a count of 0 shows that a new save does not import
    // it.
    EXPECT_EQ(upgrades, 0);
}

TEST_F(DamagedSave, ValuesOutOfRangeReadAsSafeOnes) {
    // The two ends of int, an integer that fits SQLite's 64 bits but not an int, a real far beyond
    // both, and text in a number's place.
    for (const char* value : {"2147483647", "-2147483648", "99999999999999", "1e30", "'words'"}) {
        SCOPED_TRACE(value);
        // `{0}` puts the same value everywhere, and without a WHERE each UPDATE reaches all rows,
        // so nothing of an earlier round remains in these columns.
        SQLite::Database(database, SQLite::OPEN_READWRITE)
            .exec(fmt::format(
                "UPDATE UserInfo SET StarsKey = {0}, MoneyKey = {0}, CurrentLevelKey = {0}, DiamondKey = "
                "{0}, SkinIndex = {0}; UPDATE LandInfo SET PriceRemainingKey = {0}; UPDATE StockPileAmount "
                "SET StockPileAmountKey = {0}; UPDATE ExtraStarInfo SET ExtraStarKey = {0}; UPDATE Preferences SET "
                "Value = {0}",
                value));

        const Summary summary = Play();
        // The remaining prices were overwritten but not the purchases, so each area must still
        // count as built.
        EXPECT_EQ(summary.built, summary.buildable);
        EXPECT_GE(summary.money, 0);
        EXPECT_THAT(summary.level, testing::AllOf(testing::Ge(1), testing::Le(11)));
    }
}

}  // namespace
}  // namespace brumvale
