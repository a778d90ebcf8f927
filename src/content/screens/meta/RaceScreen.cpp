/*
 * Builds the daily race: a board with one row per racer, and a separate panel for the win. The
 * Achievement component on the race screen holds the board, the winners panel and the reward
 * label, and the buttons call back into it. The race is turned on by an area of the shop being
 * built or restored, and the same area brings in the HUD button that shows the board.
 */
#include "content/screens/meta/Common.h"
#include "content/screens/meta/MetaGame.h"
#include "game/core/GameManager.h"
#include "game/meta/effects/ShowCoinsParticles.h"
#include "game/meta/race/Achievement.h"
#include "game/meta/race/RaceBoard.h"

namespace brumvale {
namespace {

using namespace ui;
using namespace palette;

Object& AddPointer(Object& row, const Box& box, float roll) {
    Object& arrow = AddImage(row, box, Sprite::Triangle(), kOrange).Owner();
    arrow.SetLocalRotation(Euler(0, 0, roll));
    return arrow;
}

// The place counts from 0 and must stay below 6, the length of both tables.
void AddRaceRow(RaceBoard& board, Object& column, int place) {
    constexpr std::string_view kPlaces[] = {"🥇", "🥈", "🥉", "4", "5", "6"};
    constexpr Color kBars[] = {kPink, kPurple, kBlue, kTeal, kGreen, kOrange};
    Object& row = AddPlate(column, Sized(800, 140)).Owner();
    Object& highlight = AddPlate(row, Stretch(), kYellow.Lighter(0.5f)).Owner();
    AddImage(highlight, Stretch(), Sprite::RoundedBox(32).Outlined(6), kGold);
    // The length is in bytes: a medal takes several in UTF-8 and a digit just one, so medals are
    // drawn at 80 and plain numbers at 56.
    AddLabel(row, Left(76, 0, 110, 110), kPlaces[place], kPlaces[place].size() > 1 ? 80 : 56, kSlate);

    // Each row appends one entry to every list of the board, so index N means the same row in all
    // of them. Rows must be added in order of place.
    board.nameText.emplace_back(AddLabel(row, Left(380, 28, 460, 56), "...", 46, kInk, TextAlign::Left));
    board.scoreSliders.emplace_back(AddValueBar(row, Left(385, -30, 470, 40), kBars[place]));
    board.scoreTexts.emplace_back(AddLabel(row, Right(-92, 0, 140, 80), "0", 60));
    board.highliter.emplace_back(highlight);
    board.leftArrows.emplace_back(AddPointer(row, Left(-24, 0, 56, 38), -90));
    board.rightArrows.emplace_back(AddPointer(row, Right(24, 0, 56, 38), 90));
    // No row is marked at first; the highlight and both arrows wait for the board to pick one.
    SetActive({highlight, board.leftArrows.back(), board.rightArrows.back()}, false);
}

RaceBoard& AddBoard(Object& card) {
    auto& board = card.Add<RaceBoard>();
    board.timerText = AddPill(card, Top(0, -150, 400, 80), "⏰", "...");
    Object& column = AddColumn(card, Top(0, -690, 800, 0), 16);
    // The bound is inclusive, giving a row for each bot and one more for the player.
    for (int place = 0; place <= RaceField::kBots; ++place) AddRaceRow(board, column, place);
    AddParagraph(card, Bottom(0, 100, 800, 120),
                 "Every customer you serve is a point.\nFinish first to win $2 for each!", 42);
    return board;
}

void AddWinnersPanel(const Shop& shop, Achievement& race, ShowCoinsParticles& coins) {
    // Ordered 60 above the ordinary panels so that it opens over them.
    const Panel panel = AddPanel(shop, "You Won!", {780, 960}, kOrange, order::kPanels + 60);
    Object& card = panel.modal.card;
    // Without a close button, Claim is the one button on this panel, so the reward is not
    // dismissed by mistake.
    panel.modal.close.Owner().SetActive(false);
    AddShowpiece(card, Top(0, -300, 270, 270), "🏆");
    AddLabel(card, At(0, -60, 680, 70), "First in today's race!", 52, kSlate);
    race.dailyAchievemntCongratulations = panel.screen.root;
    race.rewardAmount = AddLabel(card, At(0, -170, 600, 130), "", 116, kForest);

    StyledButton& claim = Named("Claim", AddButton(card, Bottom(0, 120, 460, 140), "Claim"));
    // Claiming and the coin shower are separate subscribers to the same click.
    claim.onClick.Subscribe(race, &Achievement::ClaimReward);
    claim.onClick.Subscribe(coins, &ShowCoinsParticles::ShowParticles);
}

}  // namespace

void BuildRaceScreen(const Shop& shop, const Hud& hud, const TuningFile& tuning, ShowCoinsParticles& coins) {
    const Panel panel = AddPanel(shop, "Daily Race", {940, 1350}, kBlue);
    // The screen is hidden through SetShown and its root is not deactivated, as the Achievement
    // living there has to work while the board is out of sight.
    panel.screen.SetShown(false);
    auto& race = panel.screen.root.Add<Achievement>();
    race.scoreUpdateInterval = std::chrono::seconds(tuning.Int("race.interval_seconds", 1));
    race.panel = {panel.screen.canvas, panel.screen.raycaster};
    race.board = AddBoard(panel.modal.card);
    AddWinnersPanel(shop, race, coins);
    shop.game.achievement = race;

    const Area& start = shop[AreaId::TableD];
    // Subscribed to the event for standing, not just for being built, so the race also comes on
    // when a saved shop is restored.
    WhenStanding(start).Subscribe(race, &Achievement::TurnOn);
    AddHudButton(start, hud.right, "Race", "🏁").onClick.Subscribe(race, &Achievement::Show);
    panel.modal.close.onClick.Subscribe(race, &Achievement::Hide);
}

}  // namespace brumvale
