/*
 * Checks the display of money, the stars that raise the level, the reward panel with its ways to
 * double the reward, and the speed booster. Stars and money are set through the save, and the game
 * answers by updating the display, opening the panel or paying out. Time is moved on in small
 * parts, because the money rolls and the claim button comes late. Restarts check that nothing is
 * paid a second time.
 */
#include "engine/physics/ThirdPersonController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/meta/BoosterController.h"
#include "game/meta/CollectStars.h"
#include "game/meta/LevelComplete.h"
#include "game/meta/UIManager.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

class Levels : public FloorFixture {
protected:
    void SetUp() override { Open(AreaId::TableB); }

    static UIManager& Hud() { return *UIManager::instance; }
    static LevelComplete& Panel() { return *Hud().levelComplete; }
    static const LevelRewards& FirstReward() { return Game().LevelRewards.at(0); }
    // Sets the stars exactly to the first target, which is enough to rise and open the panel.
    static void FinishFirstLevel() { Save::SetStars(Game().levelStars.at(0)); }
};

// The unit is chosen before rounding, so 999,999 stays with the thousands and reads 1000.0K.
// Exactly 1,000 is still written out and exactly a billion still counts in millions, while a
// million already gets its M.
TEST(MoneyText, IsShortenedAboveAThousand) {
    const std::pair<int, const char*> cases[] = {{-5, "-5"},
                                                 {1000, "1000"},
                                                 {1001, "1.0K"},
                                                 {999'999, "1000.0K"},
                                                 {1'000'000, "1.0M"},
                                                 {1'000'000'000, "1000.0M"},
                                                 {2'000'000'000, "2.0B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(UIManager::ConvertDollars(amount), text);
}

// A gain rolls up and is shown beside the balance; a payment is taken at once.
TEST_F(Levels, TheMoneyRollsUpToAGainAndTellsIt) {
    Save::SetMoney(1000);
    // Lets the display catch up with the first 1,000 before the gain that is tested.
    Advance(1);
    Save::AddMoney(2100);
    // In the middle of the roll the text is neither the old balance nor the new one of 3,100.
    Advance(0.3f);
    const std::string& shown = Hud().moneyText->GetText();
    EXPECT_NE(shown, "1000");
    EXPECT_NE(shown, "3.1K");
    ASSERT_TRUE(Hud().moneyGainText->Owner().IsActive());
    EXPECT_EQ(Hud().moneyGainText->GetText(), "+2.1K");

    Advance(1);
    EXPECT_EQ(Hud().moneyText->GetText(), "3.1K");
    EXPECT_FALSE(Hud().moneyGainText->Owner().IsActive());
    Save::AddMoney(-100);
    // No frame passes between the payment and this check, so 3,100 - 100 must show at once.
    EXPECT_EQ(Hud().moneyText->GetText(), "3.0K");
}

TEST_F(Levels, RiseAtTheTargetAndPayOnceForTheClaim) {
    // One star short of the target must leave the panel closed, however long the player waits.
    Save::AddStars(Game().levelStars.at(0) - 1);
    Advance(2);
    EXPECT_FALSE(Panel().panel.IsOpen());

    Save::AddStars(1);
    EXPECT_EQ(Save::CurrentLevel(), 1);
    EXPECT_EQ(Panel().levelNoText->GetText(), "1");
    // The panel names the level just finished, the display at the top the one now being played.
    EXPECT_EQ(Panel().levelNoTextHud->GetText(), "2");
    EXPECT_TRUE(Game().IsInvoking(&GameManager::SpwanVIP));
    const auto wellDone = [] {
        return std::ranges::any_of(All<Text>(),
                                   [](Text* text) { return text->IsLive() && text->GetText() == "Well done!"; });
    };
    // The words come first and the button later: after one second only the words are there, and
    // within another the button has taken their place.
    Advance(1);
    EXPECT_FALSE(FindButton("Claim"));
    EXPECT_TRUE(wellDone());
    ASSERT_TRUE(AdvanceUntil([] { return FindButton("Claim") != nullptr; }, 1));
    EXPECT_FALSE(wellDone()) << "the button does not come over the slot's words";
    Tap("Claim");
    EXPECT_FALSE(Panel().panel.IsOpen());

    Restart();
    // The single reward is in the balance after the claim and the restart, so neither of them paid
    // it again.
    EXPECT_EQ(Save::Money(), FirstReward().cashReward);
    EXPECT_EQ(Save::Diamond(), FirstReward().diamondReward);
}

TEST_F(Levels, AnAdPaysTheRewardAgain) {
    FinishFirstLevel();
    Tap("Double by ad");
    WatchAd();
    EXPECT_FALSE(Panel().panel.IsOpen());
    EXPECT_EQ(Save::Money(), 2 * FirstReward().cashReward);
    EXPECT_EQ(Save::Diamond(), 2 * FirstReward().diamondReward);
}

TEST_F(Levels, SoDoFourDiamondsAndNoFewer) {
    FinishFirstLevel();
    Save::SetDiamond(3);
    Tap("Double for diamonds");
    EXPECT_TRUE(Panel().notEnoughDiamondsObject->IsActive());
    // The plain reward was paid without a claim, and the refused doubling adds nothing to it.
    EXPECT_EQ(Save::Money(), FirstReward().cashReward);

    Save::SetDiamond(4);
    Tap("Double for diamonds");
    EXPECT_FALSE(Panel().panel.IsOpen());
    EXPECT_EQ(Save::Money(), 2 * FirstReward().cashReward);
    // The four diamonds are spent and the reward's own diamonds come on top: 4 - 4 + reward.
    EXPECT_EQ(Save::Diamond(), FirstReward().diamondReward);
}

TEST_F(Levels, RiseOneAtATimeAndPastTheLastTheBarStaysFull) {
    const int levels = Count(Game().levelStars);
    Save::AddStars(1000);
    // 1,000 stars are far more than the first target asks for, yet one change of the stars raises
    // the level by one only.
    EXPECT_EQ(Save::CurrentLevel(), 1);
    Advance(0.9f);
    for (const auto& star : Game().collectStars->stars4) EXPECT_GT(star->Owner().LocalScale().x, 0.5f);
    Advance(2);
    // Each refresh may raise the level by one. Two more than there are levels show that it stops
    // at the last.
    for (int refresh = 0; refresh < levels + 2; ++refresh) Save::SetStars();
    EXPECT_EQ(Save::CurrentLevel(), levels);
    EXPECT_EQ(Hud().starsFillImage->fillAmount, 1);

    // A saved level far past the end of the table must still load and show a full bar.
    Save::SetCurrentLevel(99);
    Restart();
    EXPECT_EQ(Hud().starsFillImage->fillAmount, 1);
}

TEST_F(Levels, TheBoosterOfAShopThatHasSoldLiftsASlowerSpeed) {
    ThirdPersonController& movement = *Game().boosterController->thirdPersonController;
    Step(3);
    movement.moveSpeed = 3;
    // A single frame is enough for the booster to lift the speed from 3 to 7.
    Step();
    EXPECT_EQ(movement.moveSpeed, 7);
    EXPECT_TRUE(Game().boosterController->unlimitedText->IsActive());
}

}  // namespace
}  // namespace brumvale
