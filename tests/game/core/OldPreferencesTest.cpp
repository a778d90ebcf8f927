/*
 * Checks how preferences from an old JSON file are moved into the save file, and that no failure
 * on the way loses them. Each test writes the old file, starts the game on the same folder through
 * Start, and compares three things: the preferences in play, those a second connection finds in
 * the database, and the name the old file ends up with. The order under test is to commit the
 * values with a marker first and to rename the file after, so that a start cut short can be
 * repeated.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "game/core/OldPreferences.h"
#include "game/core/SaveRecords.h"
#include "support/EngineFixture.h"
#include "support/FaultyDisk.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::HasSubstr;

class OldPreferencesTest : public EngineFixture {
protected:
    /// An older save: its rows, and its preferences beside it in their own file.
    OldPreferencesTest() {
        // A player row, committed by the Step, makes this a save already in use. With no save at
        // all only the settings would be taken over.
        SaveFile::Current().CreateTable<UserInfo>();
        SaveFile::Current().Insert(UserInfo{.MoneyKey = 500});
        Step();
    }

    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next call.
    void WriteOld(std::string_view text) { std::ofstream(old) << text; }
    std::string Read(const std::filesystem::path& file) {
        std::ifstream stream(file);
        return {std::istreambuf_iterator(stream), {}};
    }
    /// A start of the game on the same folder, up to where the scene is built.
    void Start() {
        Relaunch();
        ImportOldPreferences(SaveFile::Current(), data.Path());
    }
    /// What the save file holds, read as another program would.
    std::map<std::string, PreferenceValue> Stored() {
        const auto values = Database(data.Path() / SaveFile::kFileName).Preferences();
        return {values.begin(), values.end()};
    }

    /// Leaves the folder without a save file, and with no file taken over before.
    void ForgetSave() {
        // The engine has to let go of the database before its files are removed. SQLite's
        // write-ahead log and shared-memory files go with it, as they belong to the old database.
        // Until the next Relaunch there is no engine to use.
        engine.reset();
        for (const char* side : {"", "-wal", "-shm"})
            std::filesystem::remove(data.Path() / fmt::format("{}{}", SaveFile::kFileName, side));
        std::filesystem::remove(imported);
    }

    std::filesystem::path old = data.Path() / "preferences.json";
    std::filesystem::path imported = data.Path() / "preferences.json.imported";
};

TEST_F(OldPreferencesTest, TheGamesKeysAreTakenOverInTheirKindsInOneCommitAndTheRestDropped) {
    Prefs().SetInt("staff_employeeCount", 2);
    Step();
    // Of the twelve keys four are taken, seven are dropped for their kind or name, and
    // staff_employeeCount is passed over because the save already holds 2.
    WriteOld(R"({"staff_employeeCount": 1, "office_profitCount": 3.0, "soundVolume": 0, "PizzaShopKey": "UnLocked",
                 "2ndCustomerDone4": 1, "Name_3": 7, "haptic": 0.5, "SmallTable0": 1e300, "dollar": [1],
                 "unknown": 4, "another": "x", "nested": {"haptic": 0}})");
    Start();

    // In the file before a frame has run, so that a kill from here on cannot lose it.
    const std::map<std::string, PreferenceValue> stored = Stored();
    const std::map<std::string, PreferenceValue> expected = {
        {"staff_employeeCount", 2},   {"office_profitCount", 3}, {"soundVolume", 0.0f},
        {"PizzaShopKey", "UnLocked"}, {"2ndCustomerDone4", 1},   {std::string(kOldPreferencesTakenOver), 1}};
    EXPECT_EQ(stored, expected) << "the save's own keys win; a value of another kind, and every unknown key, goes";
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_THAT(Read(imported), HasSubstr("UnLocked"));
    EXPECT_THAT(logged, Contains(HasSubstr("Took 4 preferences over")));
    EXPECT_THAT(logged, Contains(HasSubstr("7 that this game does not use were dropped")));

    WriteOld(R"({"office_profitCount": 9, "RateUs": 1})");
    Start();
    EXPECT_EQ(Prefs().GetInt("office_profitCount"), 3) << "a save that has taken a file over takes no other";
    EXPECT_FALSE(Prefs().HasKey("RateUs"));
    // The first name is taken by the earlier file, so this one gets a number instead of
    // overwriting it.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "preferences.json.imported2"));
}

TEST_F(OldPreferencesTest, AStartKilledAtAnyWriteOfTheImportLeavesTheNextStartEveryKey) {
    constexpr std::string_view kOld = R"({"staff_employeeCount": 1, "office_capacityLevel": 1, "MainCounter": 2})";
    bool killed = true;
    // Each round fails one write later than the last. Once killAt is past the last write nothing
    // is thrown, `killed` stays false, and the loop ends after a round in which the import ran
    // through.
    for (int killAt = 0; killed; ++killAt) {
        SCOPED_TRACE(killAt);
        ForgetSave();
        Relaunch();
        SaveFile::Current().CreateTable<UserInfo>();
        SaveFile::Current().Insert(UserInfo{});
        Step();
        WriteOld(kOld);
        Relaunch();
        killed = false;
        SaveFile::Current().SetFault([&, writes = 0](int, std::string_view) mutable {
            // Nothing round the import below catches this, so the import has to end without
            // letting the crash out.
            if (writes++ == killAt && !std::exchange(killed, true)) throw SaveFile::Crash{};
        });
        ImportOldPreferences(SaveFile::Current(), data.Path());
        // A kill at whichever write must leave the old file in place, and only a full import may
        // move it.
        EXPECT_EQ(std::filesystem::exists(old), killed);

        Start();
        // The three keys and the marker that says a file was taken over.
        EXPECT_EQ(Stored().size(), 4u);
        EXPECT_EQ(Prefs().GetInt("MainCounter"), 2);
        EXPECT_FALSE(std::filesystem::exists(old));
    }

    // As a kill between the commit and the rename leaves it.
    std::filesystem::rename(imported, old);
    // The marker is in the save already, so this start takes no values and only finishes the
    // rename.
    Start();
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(std::filesystem::exists(imported));
    EXPECT_EQ(Prefs().GetInt("office_capacityLevel"), 1);
}

TEST_F(OldPreferencesTest, TheFileIsKeptUntilTheDiskHoldsWhatWasTakenOver) {
    WriteOld(R"({"staff_employeeCount": 1})");
    {
        // Stands before Relaunch, so that the save is opened with the faulty disk in place, and
        // outlives the engine, which is reset inside the block.
        FaultyDisk disk;
        Relaunch();
        // A log that holds a commit already, whose next one syncs nothing unless it is asked to.
        Prefs().SetInt("RateUs", 1);
        Step();
        disk.FailFrom(FaultyDisk::Call::Sync, 0);
        ImportOldPreferences(SaveFile::Current(), data.Path());
        EXPECT_TRUE(std::filesystem::exists(old)) << "renamed after a commit that was never synced";
        EXPECT_EQ(Prefs().GetInt("staff_employeeCount"), 1) << "in play meanwhile";
        disk.Heal();
        Step();
        engine.reset();
    }
    Start();
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_EQ(Stored().at("staff_employeeCount"), PreferenceValue(1));
}

TEST_F(OldPreferencesTest, ASaveMadeAnewKeepsOnlyTheSettings) {
    ForgetSave();
    WriteOld(R"({"soundVolume": 0.0, "haptic": 0, "staff_employeeCount": 1, "Sell donut": 1})");
    Start();
    // The fallback of 1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Prefs().GetFloat("soundVolume", 1), 0);
    EXPECT_EQ(Prefs().GetInt("haptic", 1), 0);
    EXPECT_FALSE(Prefs().HasKey("staff_employeeCount") || Prefs().HasKey("Sell donut"));
    EXPECT_FALSE(std::filesystem::exists(old));
}

TEST_F(OldPreferencesTest, AFileThatCannotBeReadOrIsFarTooLargeIsKeptAsideAndSaysSo) {
    // Well-formed JSON of a little over 5 MiB, so its size is the only reason to refuse it.
    const std::string huge = R"({"k": ")" + std::string(5 << 20, 'x') + R"("})";
    for (const std::string& text : {std::string("{\"cut\": "), std::string("[1]"), huge}) {
        WriteOld(text);
        Start();
        EXPECT_FALSE(std::filesystem::exists(old));
    }
    EXPECT_EQ(Read(data.Path() / "preferences.json.unreadable"), "{\"cut\": ");
    EXPECT_EQ(Read(data.Path() / "preferences.json.unreadable2"), "[1]");
    EXPECT_EQ(std::filesystem::file_size(data.Path() / "preferences.json.unreadable3"), huge.size());
    EXPECT_THAT(logged, Contains(HasSubstr("far larger than any preferences of this game")));
    // No marker is left, since nothing was taken over.
    EXPECT_FALSE(Prefs().HasKey(kOldPreferencesTakenOver));
}

}  // namespace
}  // namespace brumvale
