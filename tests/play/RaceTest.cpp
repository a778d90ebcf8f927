/*
 * Runs the race against the bots by moving the wall clock and restarting, then compares the board
 * and the stored scores, names and times. Each test starts in a shop where the race has settled,
 * and lets customers be served to score. As scores and bots are kept in the preferences, a test
 * can also write a bot's score there and have the next start read it. The last test checks the
 * stored form of dates that these times rely on.
 */
#include <fmt/core.h>

#include "content/MainScene.h"
#include "game/core/DateText.h"
#include "game/meta/race/Achievement.h"
#include "game/meta/race/RaceBoard.h"
#include "support/MetaFixture.h"

namespace brumvale {
namespace {

using namespace std::chrono_literals;

class Race : public MetaFixture {
protected:
    /// Until the first update of the bots has run.
    void Settle() { Advance(8); }

    // The clock moves before the restart, so that the new start finds the absence already past.
    void ComeBackAfter(std::chrono::seconds absence) {
        wallClock.now += absence;
        Restart();
        Settle();
    }

    static void Serve(int customers) {
        for (int i = 0; i < customers; ++i) Game().achievement->AddPlayerScore();
    }

    static int StoredScore() { return Prefs().GetInt("PlayerScore"); }

    static int BestBot() {
        int best = 0;
        for (int slot = 0; slot < RaceField::kBots; ++slot)
            best = std::max(best, Prefs().GetInt(fmt::format("Score_{}", slot)));
        return best;
    }

    void SetUp() override {
        Open(AreaId::TableD);
        Settle();
    }
};

TEST_F(Race, TheBoardKeepsTwoBotsAheadAndShowsTheTimeLeft) {
    Serve(7);
    Tap("Race");
    Advance(2.6f);
    const RaceBoard& board = First<RaceBoard>();
    // With the player at 7, the two leaders stand 20 and 10 ahead of him, which puts him third, at
    // index 2.
    EXPECT_EQ(board.scoreTexts[0]->GetText(), "27");
    EXPECT_EQ(board.scoreTexts[1]->GetText(), "17");
    EXPECT_EQ(board.nameText[2]->GetText(), "<b>You</b>");
    EXPECT_TRUE(board.highliter[2]->IsActive() && !board.highliter[5]->IsActive());
    EXPECT_EQ(BestBot(), 27);

    const LocalTime end = wallClock.now + 4h;
    // Above one minute the seconds are dropped, so 61 seconds read as one minute; from 60 seconds
    // down they are shown.
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {2h + 5min, "2H 05M"}, {61s, "0H 01M"}, {60s, "0H 01M 00S"}, {45s, "0H 00M 45S"}, {0s, "00:00"}};
    for (const auto& [left, text] : cases) {
        wallClock.now = end - left;
        Step();
        EXPECT_EQ(board.timerText->GetText(), text);
    }
    // The window is over, so this customer no longer counts and the score stays at 7.
    Serve(1);
    EXPECT_EQ(StoredScore(), 7);
    Tap("Close");
    EXPECT_TRUE(BackInTheShop());
}

TEST_F(Race, BotsCatchUpByWholeIntervalsAndOnlyToTheEndOfTheWindow) {
    const std::string name = Prefs().GetString("Name_0");
    Serve(3);
    ComeBackAfter(59min);
    // Of the 59 minutes 40 are counted; the other 19 do not fill an interval yet.
    EXPECT_EQ(Prefs().GetString("LastUpdateTime"), "2025-06-02 09:40:00");
    EXPECT_EQ(Prefs().GetString("Name_0"), name);
    EXPECT_TRUE(BestBot() > 0 && BestBot() <= 20);
    Serve(1);

    ComeBackAfter(10h);
    // The window ran from 09:00 to 13:00, so the later hours of the absence bring the bots
    // nothing.
    EXPECT_EQ(Prefs().GetString("LastUpdateTime"), "2025-06-02 13:00:00");
    Serve(1);
    EXPECT_EQ(StoredScore(), 4);
    EXPECT_FALSE(FindButton("Claim"));
}

TEST_F(Race, AWinnerIsPaidOnceAndATieWinsNothing) {
    Serve(200);
    wallClock.now += 4h + 1s;
    Advance(3);
    EXPECT_TRUE(Shows("$400"));

    // The restart reads this score back: 200 against 200 is a tie, while 199 further down leaves
    // the player the winner.
    Prefs().SetInt("Score_3", 200);
    ComeBackAfter(1min);
    EXPECT_FALSE(FindButton("Claim"));

    Prefs().SetInt("Score_3", 199);
    ComeBackAfter(1min);
    Tap("Claim");
    Advance(5);
    EXPECT_TRUE(BackInTheShop());
    // One more start after the claim must neither offer nor pay the prize again.
    ComeBackAfter(1min);
    EXPECT_TRUE(BackInTheShop());
    EXPECT_EQ(Save::Money(), 400);
}

TEST_F(Race, AWindowRunsOnPastMidnightUntilTheNextLaunch) {
    // 37 hours after 09:00 on 2 June it is 22:00 on 3 June, and four hours more end the window at
    // 02:00 on 4 June.
    ComeBackAfter(24h + 13h);
    EXPECT_EQ(Prefs().GetString("TimerEndTime"), "2025-06-04 02:00:00");
    wallClock.now += 3h;
    Advance(3);
    Serve(5);
    EXPECT_EQ(StoredScore(), 5);

    // Now 01:00: the old window had an hour left, but a new launch opens another until 05:00 with
    // all scores at 0.
    ComeBackAfter(0s);
    EXPECT_EQ(Prefs().GetString("TimerEndTime"), "2025-06-04 05:00:00");
    EXPECT_EQ(StoredScore() + BestBot(), 0);
}

TEST_F(Race, NothingIsWrittenOverScoresThatAreNotLoadedYet) {
    Serve(50);
    const std::string name = Prefs().GetString("Name_4");
    Relaunch();
    Scene::Current().Load(BuildMainScene);
    ASSERT_TRUE(AdvanceUntil([] { return First<Achievement>().IsLive(); }, 20));
    First<Achievement>().Show();
    Advance(2.5f);
    // Served before the scores are loaded: the stored 50 must stay, and the point is added to it a
    // second later.
    Serve(1);
    EXPECT_EQ(StoredScore(), 50);
    Advance(1);
    EXPECT_EQ(StoredScore(), 51);
    EXPECT_EQ(Prefs().GetString("Name_4"), name);
}

using StoredDates = EngineFixture;

TEST_F(StoredDates, ComeBackAsWrittenOrNotAtAll) {
    StoreDate("date", wallClock.now + 61s);
    EXPECT_EQ(LoadDate("date"), wallClock.now + 61s);
    // Among these are another format, a day that February lacks, an hour of 25 and a date without
    // a time.
    for (const char* text : {"", "6/2/2025 9:00:00 AM", "2025-02-30 09:00:00", "2025-06-02 25:00:00", "2025-06-02"}) {
        Prefs().SetString("date", text);
        EXPECT_FALSE(LoadDate("date")) << text;
    }
}

}  // namespace
}  // namespace brumvale
