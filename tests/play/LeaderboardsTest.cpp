/*
 * Drives the leaderboards by taps and game time, and compares the rows on screen with the data of
 * the board. `Rows` lists a board's rows in display order, and `PlayersPlace` finds the player in
 * that list by its highlight, so both depend on the rows being kept sorted in their container.
 * Further tests cover the boards without a network, the text of times, and the way home, which
 * loads the shop anew and must keep progress and settings.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Switch.h"
#include "game/core/LoadingScreen.h"
#include "game/core/NoWifiCheck.h"
#include "game/core/SoundManager.h"
#include "game/meta/leaderboards/LeaderBoard_Player.h"
#include "game/meta/leaderboards/LeaderBoard_Score_Base.h"
#include "game/meta/leaderboards/LeaderBoard_Time_Base.h"
#include "game/meta/leaderboards/LeaderBoard_Time_Base_TopToBottom.h"
#include "support/MetaFixture.h"
#include "support/ScriptedServices.h"

namespace brumvale {
namespace {

class Leaderboards : public MetaFixture {
protected:
    static std::vector<LeaderBoard_Player*> Rows(const LeaderBoardManager& board) {
        return board.PlayerStatsPrefabContainer->GetAll<LeaderBoard_Player>();
    }

    /// Of the one row that is highlighted.
    static int PlayersPlace(const LeaderBoardManager& board) {
        // The place is an index into the rows and counts from 0, unlike the rank that a row shows.
        const auto rows = Rows(board);
        const auto marked = [](LeaderBoard_Player* row) { return row->background->IsEnabled(); };
        EXPECT_EQ(std::ranges::count_if(rows, marked), 1);
        const auto row = std::ranges::find_if(rows, marked);
        EXPECT_EQ((*row)->_PlayerName->GetText(), "You");
        return static_cast<int>(row - rows.begin());
    }
};

TEST_F(Leaderboards, ThePlayerPassesTheRivalsThatItsValueOvertakes) {
    Open();
    Tap("Leaderboards");
    struct Case {
        const char* tab;
        LeaderBoardManager& board;
        int startPlace;
    };
    // Counted on the score board but used for all three, so the boards must have equally many
    // rows. With 10 rows it is 9.
    const int last = Count(Rows(First<LeaderBoard_Score_Base>())) - 1;
    // Sprint comes twice to show that a board opened again starts over with the player in last
    // place.
    const Case cases[] = {{"Sprint", First<LeaderBoard_Time_Base>(), last},
                          {"Queue", First<LeaderBoard_Time_Base_TopToBottom>(), 1},
                          {"Score", First<LeaderBoard_Score_Base>(), last},
                          {"Sprint", First<LeaderBoard_Time_Base>(), last}};
    for (const auto& [tab, board, startPlace] : cases) {
        SCOPED_TRACE(tab);
        Tap(tab);
        EXPECT_EQ(PlayersPlace(board), startPlace);
        // Gives the player's value time to overtake its rivals and the rows time to come to rest.
        Advance(12);

        const int place = PlayersPlace(board);
        // From the last row the player must have climbed; on the Queue board it starts at 1 and
        // must have dropped.
        EXPECT_TRUE(startPlace == last ? place < last : place > startPlace);
        const auto rows = Rows(board);
        EXPECT_EQ(board.GameData.Rank, rows[place]->Rank);
        EXPECT_EQ(rows[place]->Owner().LocalScale(), Vec3(1));
        // Neighbours must have consecutive ranks, while equal scores or times are allowed.
        for (int below = 1; below <= last; ++below) {
            EXPECT_EQ(rows[below]->Rank, rows[below - 1]->Rank + 1);
            EXPECT_LE(rows[below]->Score, rows[below - 1]->Score);
            EXPECT_GE(rows[below]->Time, rows[below - 1]->Time);
        }
    }
    Tap("Close");
    EXPECT_TRUE(BackInTheShop());
}

TEST_F(Leaderboards, OfflineTheRanksAreWorseAndTheQueueBoardSaysSo) {
    auto& network = Install<ScriptedNetwork>(platform.network);
    Open();
    // Removed before the network goes, so that it cannot react to the loss and come between the
    // test and the boards.
    First<NoWifiCheck>().Owner().Destroy();
    network.reachable = false;
    Tap("Leaderboards");
    Tap("Queue");
    const auto& board = First<LeaderBoard_Time_Base_TopToBottom>();
    // If the board's data says rank 10, the first row shows 41.
    EXPECT_EQ(Rows(board).front()->Rank, board.GameData.Rank + 31);
    EXPECT_TRUE(AdvanceUntil([&] { return board.NoInternetPanel->IsActive(); }, 12));
}

TEST_F(Leaderboards, TimesShowTheirSignMinutesSecondsAndMilliseconds) {
    Open();
    auto& row = First<LeaderBoard_Player>();
    // These times are exact as floats, so no rounding can disturb the milliseconds: 61.25 is one
    // minute, one second and 250 ms. The sign stands before the minutes.
    for (const auto& [time, text] : {std::pair{12.0f, "00:12.000"}, {61.25f, "01:01.250"}, {-3.5f, "-00:03.500"}}) {
        row.SetThePlayer("Gus", 1, time);
        EXPECT_EQ(row._PlayerScore->GetText(), text);
    }
}

TEST_F(Leaderboards, HomeLoadsTheShopAgainWithItsProgressSoundAndSwitches) {
    const auto audible = [] {
        // A source that plays at volume 0 counts as silent.
        return std::ranges::any_of(SoundManager::instance->Owner().GetAll<AudioSource>(),
                                   [](AudioSource* source) { return source->IsPlaying() && source->volume > 0; });
    };
    Open();
    Save::AddMoney(123);
    Tap("Settings");
    Tap(*SoundManager::instance->hapticSwitch);
    Tap("Close");

    // The handle turns false once its object is destroyed, which shows below that the shop was
    // really loaded anew and not just uncovered.
    const Handle<GameManager> before = Game();
    const int level = Game().playerCurrentLevel;
    Tap("Leaderboards");
    Advance(2);
    Tap("Home");
    EXPECT_FALSE(before);
    // Loading takes many frames, so the test waits up to 20 for the loading screen to go.
    ASSERT_TRUE(AdvanceUntil([] { return !First<LoadingScreen>().Owner().IsActive() && BackInTheShop(); }, 20));
    EXPECT_EQ(Game().playerCurrentLevel, level);
    EXPECT_TRUE(Shows("123"));
    EXPECT_TRUE(audible());

    Tap("Settings");
    EXPECT_FALSE(SoundManager::instance->hapticSwitch->IsOn());
    Tap(*SoundManager::instance->soundSwitch);
    EXPECT_FALSE(audible());
    Tap("Close");

    Tap("Shop");
    Watch("Cash offer 1");
    // The balance from before the reload and one payment of the offer: 373 in all.
    EXPECT_EQ(Save::Money(), 123 + 250);
}

}  // namespace
}  // namespace brumvale
