/*
 * Builds the leaderboards panel, a card with three tabbed pages that each carry their own board
 * component, scrolling list and Home button. Book lays out the tabs and pages, and AddPage returns
 * the new board so that the caller can tune it further. A tab click activates one page and
 * deactivates the rest. The HUD button and the close button only switch the panel's root on and
 * off.
 */
#include "content/screens/meta/Common.h"
#include "content/screens/meta/MetaGame.h"
#include "game/meta/leaderboards/LeaderBoard_Player.h"
#include "game/meta/leaderboards/LeaderBoard_Score_Base.h"
#include "game/meta/leaderboards/LeaderBoard_Time_Base.h"
#include "game/meta/leaderboards/LeaderBoard_Time_Base_TopToBottom.h"

namespace brumvale {
namespace {

using namespace ui;
using namespace palette;

// Rows made for each board. It is also the size of kFaces, so a row's index must stay below it.
constexpr int kRows = 14;

void AddRivalRow(Object& list, int index, Color color) {
    constexpr std::string_view kFaces[kRows] = {"🦊", "🐼", "🐸",    "🐯", "🐨", "🐰", "🐻",
                                                "🐵",    "🐷", "🦁", "🐱", "🐶", "🐹", "🐮"};
    Object& plate = AddPlate(list, Sized(760, 108)).Owner();
    auto& row = plate.Add<LeaderBoard_Player>();
    // The background is added first so that the rank, face, name and score are drawn over it.
    row.background = AddPlate(plate, Stretch(), kYellow);
    row._PlayerRank =
        AddLabel(AddImage(plate, Left(76, 0, 120, 66), Sprite::Circle(), color).Owner(), Stretch(8), "", 42, kWhite);
    AddIcon(plate, Left(190, 0, 74, 74), kFaces[index]);
    row._PlayerName = AddLabel(plate, Left(380, 0, 270, 64), "", 44, kInk, TextAlign::Left);
    row._PlayerScore = AddLabel(plate, Right(-130, 0, 210, 64), "", 44, kSlate, TextAlign::Right);
}

/// Times start from the level, so gaps of whole seconds would take them below zero, and a minute to count through.
void UseCloseTimes(LeaderBoardManager& board) {
    // Narrows the gaps between neighbouring times to fractions of a second, in place of the
    // board's own defaults.
    board.ScoreDefrenceInit = {0.05f, 0.9f};
    board.ScoreDefrenceOnUpgradeDummy = {0.05f, 0.3f};
    board.ScoreDefrenceOnUpgradePlayer = {0.7f, 1};
}

/// The tabs and the pages they switch between.
class Book {
public:
    explicit Book(Object& onCard) : card(onCard), pages(AddElement(card, Stretch(), "Pages")) {}

    template <class Board>
    Board& AddPage(const std::string& name, std::string_view line, Color color) {
        // The child count is read before the page is added, so the three tabs land at -284, 0 and
        // 284.
        const Box tab = Top(284 * static_cast<float>(pages.ChildCount() - 1), -170, 270, 112);
        Object& page = AddElement(pages, Stretch(), name);
        // The count now includes this page, so only the first page added starts out visible.
        page.SetActive(pages.ChildCount() == 1);
        // The page's own tab lies over the plain one.
        Named(name, AddButton(card, tab, name, kSteel)).onClick.Subscribe([&pages = pages, &page] {
            // The capture binds to the pages object itself and not to the Book, which is a local
            // of BuildLeaderboards and is gone by the time a tab is clicked.
            for (const auto& other : pages.Children()) other->SetActive(other.get() == &page);
        });
        // The plain tab was just added after the pages. Moving the pages back to the end keeps
        // them on top, so that the open page's coloured tab covers its plain one.
        pages.SetSiblingIndex(card.ChildCount() - 1);
        // This tab needs no handler, since it can be seen only while its page is already open.
        AddButton(page, tab, name, color);
        AddLabel(page, Top(0, -275, 800, 56), line, 42, kSlate);

        auto& board = page.Add<Board>();
        const ScrollList list = AddScrollList(page, Inset(20, 320, 20, 210), 14);
        board.scrollRect = list.view;
        board.PlayerStatsPrefabContainer = list.content;
        // The rows are created with empty text; filling in rank, name and score is left to the
        // board.
        for (int index = 0; index < kRows; ++index) AddRivalRow(list.content, index, color);

        Named("Home", AddButton(page, Bottom(0, 110, 400, 130), "🏠 Home", kOrange))
            .onClick.Subscribe(board, &LeaderBoardManager::HomeBtnPressed);
        return board;
    }

private:
    Object& card;
    Object& pages;
};

}  // namespace

void BuildLeaderboards(const Shop& shop, const Hud& hud) {
    const Panel panel = AddPanel(shop, "Leaderboards", {920, 1480}, kGold);
    Book book(panel.modal.card);
    book.AddPage<LeaderBoard_Score_Base>("Score", "The most loved shops in town", kPink);
    UseCloseTimes(book.AddPage<LeaderBoard_Time_Base>("Sprint", "The quickest service in town", kTeal));
    auto& waiting = book.AddPage<LeaderBoard_Time_Base_TopToBottom>("Queue", "The shortest wait in town", kPurple);
    UseCloseTimes(waiting);

    // Takes the same spot as the page's tagline and is added after it, so the warning covers the
    // tagline when shown.
    Object& offline = AddCard(waiting.Owner(), Top(0, -275, 640, 76), kRed, Sprite::kFullyRound);
    AddLabel(offline, Stretch(10), "No internet connection", 42, kWhite);
    offline.SetActive(false);
    waiting.NoInternetPanel = offline;

    Object& root = panel.screen.root;
    panel.modal.close.onClick.Subscribe([&root] { root.SetActive(false); });
    AddHudButton(shop[AreaId::Office], hud.right, "Leaderboards", "🏆").onClick.Subscribe(root, [&root] {
        root.SetActive(true);
    });
}

}  // namespace brumvale
