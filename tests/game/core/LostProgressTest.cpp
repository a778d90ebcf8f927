#include <SQLiteCpp/Database.h>

#include "engine/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/meta/LevelComplete.h"
#include "game/meta/UIManager.h"
#include "support/GameFixture.h"

namespace brumvale {
namespace {

using Save = SQLiteDatabaseManager;

// A player row that another program has damaged, or that is gone, must neither pay the level rewards again nor leave a
// shop with too few stars left in it to finish.
class LostProgress : public GameFixture {
protected:
    /// Launches a shop half built, its save then changed by `sql` behind the game's back.
    void LaunchDamagedBy(const std::string& sql) {
        BuyUpTo(AreaId::Toilets);
        stars = Save::Stars();
        engine.reset();
        SQLite::Database(data.Path() / "GameDatabase.db", SQLite::OPEN_READWRITE).exec(sql);
        Relaunch();
        Launch();
    }

    /// The stars are those of what is built, and the level the one they have reached.
    void ExpectRestoredWithNoReward() {
        EXPECT_EQ(Save::Stars(), stars);
        const int restored = Save::CurrentLevel();
        EXPECT_EQ(Game().playerCurrentLevel, restored);
        ASSERT_GT(restored, 0);
        EXPECT_LE(Game().levelStars.at(restored - 1), stars);
        EXPECT_GT(Game().levelStars.at(restored), stars);
        EXPECT_EQ(Save::Money(), 0);
        EXPECT_EQ(Save::Diamond(), 0);
        EXPECT_FALSE(UIManager::instance->levelComplete->panel.IsOpen());
    }

    int stars = 0;
};

TEST_F(LostProgress, ALevelBelowTheFirstIsTakenFromTheStarsAndPaysNothingAgain) {
    for (const char* value : {"-5", "-2147483648"}) {
        SCOPED_TRACE(value);
        LaunchDamagedBy(std::string("UPDATE UserInfo SET CurrentLevelKey = ") + value);
        ExpectRestoredWithNoReward();
        Restart();
        ExpectRestoredWithNoReward();
    }
}

TEST_F(LostProgress, StarsLostBesideABuiltShopAreTakenFromWhatIsBuilt) {
    for (const char* sql : {"DELETE FROM UserInfo", "UPDATE UserInfo SET StarsKey = -5, CurrentLevelKey = 0"}) {
        SCOPED_TRACE(sql);
        LaunchDamagedBy(sql);
        ExpectRestoredWithNoReward();
        Restart();
        ExpectRestoredWithNoReward();
    }
}

}  // namespace
}  // namespace brumvale
