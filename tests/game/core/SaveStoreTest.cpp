/*
 * Checks the player's save through the game's own calls and, beside them, through a separate
 * SQLite connection that sees only what has been committed. The fixture prepares the tables and
 * steps one frame, so each test starts from a file that already holds them. Changes are then made
 * through Save, and a Step or a Reopen comes before the checks on what the file has kept.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <limits>

#include "game/core/SQLiteDatabaseManager.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

using Save = SQLiteDatabaseManager;
using testing::Contains;
using testing::ElementsAre;

class SaveStore : public EngineFixture {
protected:
    SaveStore() {
        Save::Prepare();
        Step();
    }

    // Runs no frame of its own, so a test that queries the file for what Prepare may have changed
    // has to Step first.
    void Reopen() {
        Relaunch();
        Save::Prepare();
    }

    /// Asks the file through a connection of its own, and returns the first column.
    std::vector<std::string> Query(const std::string& sql) const {
        // Opened for writing too, because a test also uses this to change the row. An UPDATE runs
        // on the first executeStep and returns no rows.
        SQLite::Database file((data.Path() / "GameDatabase.db").string(), SQLite::OPEN_READWRITE);
        SQLite::Statement query(file, sql);
        std::vector<std::string> rows;
        while (query.executeStep()) rows.push_back(query.getColumn(0).getString());
        return rows;
    }
};

TEST_F(SaveStore, FileHoldsExactlyTheFourTables) {
    // Builds one line for each table, with a star after its key column, so an added, missing or
    // renamed column fails as well. SQLite makes sqlite_sequence itself, for autoincrementing
    // keys.
    EXPECT_THAT(Query("SELECT t.name || ': ' || (SELECT group_concat(name || iif(pk, '*', ''), ' ') "
                      "FROM pragma_table_info(t.name)) FROM sqlite_schema t WHERE t.name != 'sqlite_sequence'"),
                ElementsAre("UserInfo: Id* StarsKey MoneyKey CurrentLevelKey DiamondKey SkinIndex",
                            "LandInfo: Index* PriceKey PriceRemainingKey IsPurchasedKey",
                            "StockPileAmount: Index* StockPileAmountKey", "ExtraStarInfo: Index* ExtraStarKey"));
}

TEST_F(SaveStore, ChangesReachTheOneRowAtTheEndOfTheFrameAndOutlastALaunch) {
    const std::string row =
        "SELECT printf('%d %d %d %d %d', StarsKey, MoneyKey, CurrentLevelKey, DiamondKey, SkinIndex) FROM UserInfo";
    EXPECT_THAT(Query(row), ElementsAre("0 0 0 0 0"));
    Save::AddStars(1);
    Save::AddMoney(2);
    Save::SetCurrentLevel(3);
    Save::AddDiamond(4);
    Save::SetPlayerSkin(5);
    // The five changes are not yet visible to another connection. They reach the file together
    // when the frame ends.
    EXPECT_THAT(Query(row), ElementsAre("0 0 0 0 0"));
    Step();
    EXPECT_THAT(Query(row), ElementsAre("1 2 3 4 5"));

    Reopen();
    Step();
    EXPECT_THAT(Query(row), ElementsAre("1 2 3 4 5"));
    EXPECT_EQ(Save::Money(), 2);
}

TEST_F(SaveStore, BalancesSaturateAndRefuseWhatTheyCannotCover) {
    struct Currency {
        int (*read)();
        void (*add)(int);
        bool (*deduct)(int);
        std::string refusal;
    };
    constexpr int kMost = std::numeric_limits<int>::max();
    for (const Currency& currency :
         {Currency{Save::Money, Save::AddMoney, Save::DeductMoney, "Not enough money!"},
          Currency{Save::Diamond, Save::AddDiamond, Save::DeductDiamond, "Not enough diamonds!"}}) {
        currency.add(10);
        // The refusal must leave the balance whole, or the deduction of exactly 10 after it would
        // fail.
        EXPECT_FALSE(currency.deduct(11));
        EXPECT_THAT(logged, Contains(currency.refusal));
        EXPECT_TRUE(currency.deduct(10));
        EXPECT_EQ(currency.read(), 0);
        currency.add(kMost);
        // The balance is at 2147483647 already, so adding 5 must leave it there instead of
        // overflowing.
        currency.add(5);
        EXPECT_EQ(currency.read(), kMost);
    }
}

TEST_F(SaveStore, RowsAppearWithTheirFirstSaveAndKeepTheirOtherColumns) {
    EXPECT_EQ(Save::LoadLandRemainingPrice(7, 90), 90);
    EXPECT_FALSE(Save::LoadIsPurchased(7) || Save::LoadExtraStar(7));
    EXPECT_THAT(Query("SELECT count(*) FROM LandInfo"), ElementsAre("0"));

    Save::SaveLandRemainingPrice(7, 45);
    EXPECT_FALSE(Save::LoadIsPurchased(7));
    // Has to update the row made by the price, not replace it, or the 45 would be gone and the
    // load below would give its fallback of 90. No Step comes before Reopen, so the changes must
    // also survive a relaunch in the middle of a frame.
    Save::SaveIsPurchased(7, true);
    Reopen();
    EXPECT_TRUE(Save::LoadIsPurchased(7));
    EXPECT_EQ(Save::LoadLandRemainingPrice(7, 90), 45);
}

TEST_F(SaveStore, APaymentThatFailsHalfwayIsNotSaved) {
    Save::AddMoney(50);
    const auto payment = [] {
        Save::DeductMoney(20);
        throw std::runtime_error("the disk is full");
    };
    // The deduction had brought the balance to 30 when the exception came. Atomically undoes it,
    // so that Money reads 50 again, and passes the exception on.
    EXPECT_THROW(Save::Atomically(payment), std::runtime_error);
    EXPECT_EQ(Save::Money(), 50);
}

TEST_F(SaveStore, StoredValuesOutsideTheirRangeReadAsTheNearestSafeOne) {
    // Two values lie below zero and two above the range of an int. 1e30 does not even fit SQLite's
    // 64-bit integers and is stored as a real. Reopen then makes Save read the changed row.
    Query("UPDATE UserInfo SET MoneyKey = -5, CurrentLevelKey = -1, DiamondKey = 99999999999, StarsKey = 1e30");
    Reopen();
    EXPECT_EQ(Save::Money(), 0);
    EXPECT_EQ(Save::CurrentLevel(), 0);
    EXPECT_EQ(Save::Diamond(), std::numeric_limits<int>::max());
    EXPECT_EQ(Save::Stars(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace brumvale
