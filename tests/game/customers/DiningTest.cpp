/*
 * Plays whole meals on a running floor: customers line up, are served while someone stands at the
 * counter and stock is there, sit down, eat, and leave a tip and trash behind. The tests steer by
 * placing the player, filling his hands or the pan and letting time pass, then read the results
 * from the counters, tables and hands. Sales and tips are both read as donutsSold, sales from the
 * counter's pile and tips from the table's. The last two tests need no floor and check how looks
 * are drawn and how the customer kinds are described.
 */
#include <set>

#include "engine/camera/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/customers/CustomerKind.h"
#include "game/customers/LookPicker.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/floor/TrashBinBehavior.h"
#include "game/floor/kitchen/DonutStackCounter.h"
#include "game/floor/kitchen/PizzaStackCounter.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class Dining : public FloorFixture {
protected:
    // This is the counter's live list, so a test that fills or clears it changes what the counter
    // can sell.
    static Handles<Object>& Pan() { return DonutCounter().donutStackCounter->donutAvailableList; }
    static int Sold() { return DonutCounter()._moneyStockPile->donutsSold; }

    /// Asks for a special customer before the line forms, so that it is at its head.
    NpcController& Invite(void (GameManager::*request)()) {
        // Both steps are needed: the customers are removed from the floor, and the list is emptied
        // so that the wait below ends with the requested guest and not with an old entry.
        for (const auto& customer : DonutCounter().QueueLine) customer->Owner().Destroy();
        DonutCounter().QueueLine.clear();
        (Game().*request)();
        EXPECT_TRUE(AdvanceUntil([] { return !DonutCounter().QueueLine.empty(); }, 5));
        return DonutCounter().Head();
    }
};

TEST_F(Dining, TheFirstCustomersWantLittleAndAreServedOnlyWithASellerAndStock) {
    Open(AreaId::TableB);
    WaitForFullLine();
    std::vector<int> orders;
    for (int k = 0; k < 5; ++k) orders.push_back(DonutCounter().QueueLine[k]->initialDonutRequirement);
    // Read from the head of the line backwards. Later steps build on the 1 at the head, which
    // makes a single donut a complete order.
    EXPECT_THAT(orders, ElementsAre(1, 1, 1, 1, 2));
    EXPECT_TRUE(DonutCounter().DonutStick->IsActive());

    // Stock without a seller sells nothing, but it already turns off the stick, which was active
    // while the pan was empty.
    Stock(Pan(), 1);
    Advance(3);
    EXPECT_EQ(Sold(), 0);
    EXPECT_FALSE(DonutCounter().DonutStick->IsActive());

    // The pan is emptied under a serve step, which must not leave the counter stuck.
    StandAt(DonutCounter().Owner().Position());
    Advance(0.5f);
    Pan().clear();
    Advance(2);
    EXPECT_EQ(Sold(), 0);
    Stock(Pan(), 1);
    // A serve step takes about a second: nothing is sold after 0.9 s, one donut after 1.1 s. If
    // the interrupted step had kept its progress, the sale would come too early, and if it had
    // never ended, not at all.
    Advance(0.9f);
    EXPECT_EQ(Sold(), 0);
    Advance(0.2f);
    EXPECT_EQ(Sold(), 1);
}

TEST_F(Dining, AMealLeavesATipAndTrashAndTheNextCustomerPaysWhenTheTableIsCleared) {
    Open(AreaId::DonutCounter);
    TableManager& table = FillTable();
    // The handle tests false once the diner is destroyed, which is how the end of this test sees
    // that he has left. The diners are searched for under the table's parent.
    const Handle<NpcController> diner = table.Owner().Parent()->GetAll<NpcController>().at(0);
    StandAt(DonutCounter().Owner().Position());
    ASSERT_TRUE(
        AdvanceUntil([&] { return table.IsDirty() && !DonutCounter().WaitingForTableAvailablity.empty(); }, 10));
    EXPECT_THAT(table.moneyStockPile->donutsSold, AnyOf(5, 10));
    EXPECT_TRUE(DonutCounter().Head().bubble.noSeat->IsActive());
    // The customer at the head has no seat and is not among these two sales. His donut is counted
    // only when the table has been cleared, which makes it 3 below.
    EXPECT_EQ(Sold(), 2);

    // One donut is enough to make the hands unfit for trash. It is taken away again below while
    // the player stays where he is, so the pick-up must also work without walking up anew.
    Hand(Carrier(), kDonuts, 1);
    StandAt(table.Owner().Position() + kForward * 1.5f);
    Advance(2);
    EXPECT_TRUE(table.IsDirty()) << "full hands took the trash";
    Carrier().RemoveDonut()->Destroy();
    Advance(1.5f);
    EXPECT_FALSE(table.IsDirty());
    EXPECT_EQ(Count(Carrier().trash_inhandList), 1);
    EXPECT_EQ(Sold(), 3);

    const Vec3 atBin = First<TrashBinBehavior>().Owner().Position() - kForward * 1.2f;
    StandAt(atBin);
    Advance(1);
    EXPECT_TRUE(Carrier().IsEmptyHanded());

    // The bin takes trash from those who walk up with it: what reaches the hands inside waits for the next visit.
    Carrier().trash_inhandList.emplace_back(Spawn("Trash"));
    Advance(1);
    EXPECT_EQ(Count(Carrier().trash_inhandList), 1);
    // Stepping four units back ends the visit, so the return counts as walking up with the trash.
    StandAt(atBin - kForward * 4.0f);
    Advance(0.5f);
    StandAt(atBin);
    Advance(1);
    EXPECT_TRUE(Carrier().IsEmptyHanded());
    EXPECT_TRUE(AdvanceUntil([&] { return !diner; }, 20));
}

// The player who walks up to the counter with a donut, behind it to sell or in front of it as a newcomer may, must
// still read what the customer at the head of the line wants, wherever he stops there.
TEST_F(Dining, TheHeadCustomersOrderShowsWhereverThePlayerStandsAtTheCounter) {
    Open(AreaId::TableC);
    WaitForFullLine();
    Hand(Carrier(), kDonuts, 1);
    const Vec3 till = DonutCounter().Owner().Position();
    const Vec3 head = DonutCounter().Head().Owner().Position();
    std::vector<std::pair<std::string, Vec3>> places;
    // Four positions across times three in depth give 12 places behind the counter. With four
    // beside the customer and three before him, 19 places are tried in each of three windows.
    for (const float across : {-0.8f, -0.4f, 0.0f, 0.4f}) {
        for (const float back : {-0.3f, 0.0f, 0.5f}) places.emplace_back("behind it", till + Vec3{across, 0, back});
    }
    for (const float across : {-1.6f, -0.9f, 0.9f, 1.6f})
        places.emplace_back("beside him", head + Vec3{across, 0, 0.2f});
    for (const float across : {-0.9f, 0.0f, 0.9f}) places.emplace_back("before him", head + Vec3{across, 0, -1});
    for (const Vec2& window : {Vec2{540, 960}, Vec2{1080, 2400}, Vec2{1280, 720}}) {
        // What is in view depends on the window's shape, so two upright windows and a wide one are
        // tried, all with the same places.
        Camera::Current().SetViewportSize(window);
        for (const auto& [where, place] : places) {
            StandAt(place);
            Advance(1.5f);
            // The head is looked up anew at each place, because the line may have moved on since
            // the last one.
            const NpcBubble& bubble = DonutCounter().Head().bubble;
            EXPECT_TRUE(bubble.scoreCanvas->IsShown() && bubble.ScoreCard->IsActive())
                << window.x << "x" << window.y << ", " << where << " at " << place.x << ", " << place.z;
        }
    }
}

TEST_F(Dining, FromTheSecondLevelOnASmallTablesMealTakesHalfAMinute) {
    Open(AreaId::TableB);
    // Levels count from zero, so 1 is the second level. It is set before the table fills, so that
    // the meal starts under it.
    Game().playerCurrentLevel = 1;
    const TableManager& table = FillTable();
    // FillTable() has returned before this clock starts. The table is still in use after 29.5 s
    // and dirty by 31 s, which brackets the half minute.
    Advance(29.5f);
    EXPECT_FALSE(table.IsDirty());
    Advance(1.5f);
    EXPECT_TRUE(table.IsDirty());
}

TEST_F(Dining, AVipOrdersTenTipsMoreAndIsFollowedByAnother) {
    Open(AreaId::DonutCounter);
    const Handle<NpcController> vip = Invite(&GameManager::SpwanVIP);
    EXPECT_EQ(vip->initialDonutRequirement, 10);
    const TableManager& table = FillTable();
    ASSERT_TRUE(AdvanceUntil([&] { return !vip; }, 40));
    // An ordinary tip is 5 or 10, as the second meal below shows, so this one holds 15 extra: 5 +
    // 15 = 20 or 10 + 15 = 25.
    EXPECT_THAT(table.moneyStockPile->donutsSold, AnyOf(20, 25));
    EXPECT_TRUE(Game().IsInvoking(&GameManager::SpwanVIP));

    // The guest's extra is for its own meal only.
    StandAt(table.Owner().Position() + kForward * 1.5f);
    ASSERT_TRUE(AdvanceUntil([&] { return !table.IsDirty(); }, 5));
    // Clearing the table has put its trash into the player's hands, which are emptied here before
    // the next meal.
    Carrier().trash_inhandList.clear();
    // The pile's count runs on from meal to meal, so the second tip is the difference to this
    // value.
    const int tipsBefore = table.moneyStockPile->donutsSold;
    // The second meal has to be at the very same table, since another one could not show whether
    // the extra was left behind on it.
    ASSERT_EQ(&FillTable(), &table);
    ASSERT_TRUE(AdvanceUntil([&] { return table.IsDirty(); }, 40));
    EXPECT_THAT(table.moneyStockPile->donutsSold - tipsBefore, AnyOf(5, 10));
}

// Searches depth first and compares the object itself before its children, so the first match
// along the earliest branch wins. Returns null when the name occurs nowhere; the result points
// into the tree and lives no longer than the object it names.
const Object* FindNamed(const Object& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children()) {
        if (const Object* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

TEST_F(Dining, ABigMealStandsAsAShortColumnWithItsCountAndIsEatenWhole) {
    Open(AreaId::DonutCounter);
    const Handle<NpcController> vip = Invite(&GameManager::SpwanVIP);
    TableManager& table = FillTable();
    // The food belongs to the table, so the orders of all its diners are added up. The VIP alone
    // wants 10, so a sum above 10 also shows that somebody shares the table.
    int ordered = 0;
    for (const NpcController* diner : table.Owner().Parent()->GetAll<NpcController>())
        ordered += diner->initialDonutRequirement;
    const Object& food = *table.itemPos;
    ASSERT_GT(ordered, 10);
    ASSERT_TRUE(AdvanceUntil([&] { return !food.Children().empty(); }, 10));

    float top = 0;
    for (const auto& item : food.Children()) top = std::max(top, item->Position().y);
    EXPECT_LT(top, FindNamed(vip->Owner(), "Head")->Position().y) << "under the seated guest's head";
    // Only some of the ordered donuts are drawn as objects; the text gives the full number. With
    // 11 ordered and 5 drawn, for example, it would read ×11 and the first 6 eaten would leave the
    // column untouched.
    const int drawn = Count(food.Children());
    EXPECT_TRUE(table.itemCount->IsActive());
    EXPECT_EQ(table.itemCountText->GetText(), fmt::format("×{}", ordered));

    // The counted ones are eaten first, and the count goes once all that is left is drawn.
    ASSERT_TRUE(AdvanceUntil([&] { return !table.itemCount->IsActive(); }, 40));
    EXPECT_EQ(Count(food.Children()), drawn);
    ASSERT_TRUE(AdvanceUntil([&] { return table.IsDirty(); }, 40));
    EXPECT_TRUE(food.Children().empty());
    EXPECT_THAT(table.moneyStockPile->donutsSold, AnyOf(20, 25));
}

TEST_F(Dining, ThePlayerIsEasedOutOfAChairThatHeWalksInto) {
    Open(AreaId::TableA);
    const TableManager& table = *Game().cafeCounter->AvailableTablesForDinning.at(0);
    // An empty list would let the loop below pass without testing a single chair.
    ASSERT_FALSE(table._chairMeshes.empty());
    for (const auto& chair : table._chairMeshes) {
        StandAt(chair->Position());
        Advance(1);
        const Bounds& drawn = chair->Get<MeshRenderer>()->WorldBounds();
        const Vec3 at = Carrier().Owner().Position();
        // Only the floor plan counts, so height is left out. The comparisons are strict: standing
        // exactly on the edge is already outside.
        EXPECT_FALSE(at.x > drawn.min.x && at.x < drawn.max.x && at.z > drawn.min.z && at.z < drawn.max.z);
    }
}

TEST_F(Dining, AVipAndAVloggerAskedForTogetherComeOneAfterTheOtherVipFirst) {
    Open(AreaId::TableB);
    Game().SpwanVlogger();
    // The vlogger was asked for first, and no time passes before the VIP is requested too, so both
    // are pending when the line next fills. The order of the requests must not decide who leads.
    const Handle<NpcController> vip = Invite(&GameManager::SpwanVIP);
    ASSERT_TRUE(AdvanceUntil([] { return Count(DonutCounter().QueueLine) > 1; }, 5));
    EXPECT_EQ(vip->npcType, NpcType::VIP);
    EXPECT_EQ(vip->initialDonutRequirement, 10);
    EXPECT_EQ(DonutCounter().QueueLine[1]->npcType, NpcType::velogger);
    EXPECT_EQ(DonutCounter().QueueLine[1]->initialDonutRequirement, 5);
}

TEST_F(Dining, AVloggerTakesAWholeTableUnpaidAndIsServedThere) {
    Open(AreaId::TableB);
    const Handle<NpcController> vlogger = Invite(&GameManager::SpwanVlogger);
    const TableManager& table = FillTable();
    EXPECT_EQ(Sold(), 0);
    // FillTable() reports the table as full although one seat is taken: the vlogger has it alone.
    EXPECT_EQ(table._currentSeatNo, 1);

    Hand(Carrier(), kDonuts, 6);
    StandAt(table.Owner().Position() + kForward * 1.5f);
    Advance(1.5f);
    // The order is 5, so of the 6 donuts carried to the table one stays in hand.
    EXPECT_EQ(Carrier().donutCount(), 1);
    ASSERT_TRUE(AdvanceUntil([&] { return !vlogger; }, 40));
    EXPECT_THAT(table.moneyStockPile->donutsSold, AnyOf(20, 25));
    EXPECT_TRUE(Game().IsInvoking(&GameManager::SpwanVlogger));
}

TEST_F(Dining, ThePizzaCounterServesItsOwnLineAndSeatsItInItsOwnWing) {
    Open(AreaId::PizzaCounter);
    PizzaQueueCounter& counter = *Game().pizzaCafeCounter->pizzaQueueCounter;
    EXPECT_TRUE(counter.QueueLine.empty());
    // The empty line is ruled out first, because Head() needs somebody in it.
    ASSERT_TRUE(AdvanceUntil([&] { return !counter.QueueLine.empty() && counter.Head().topQueueReaced; }, 30));
    const Handle<NpcController> customer = counter.Head();
    const int order = customer->initialPizzaRequirement;
    EXPECT_THAT(order, AnyOf(2, 3, 4));
    EXPECT_TRUE(customer->bubble.ScoreCardPizza->IsActive());

    Stock(counter.pizzaStackCounter->pizzaAvailableList, 20);
    StandAt(counter.Owner().Position());
    // Each pizza takes about 1.5 s, and the order is paid as a whole. For an order of 3, nothing
    // is sold after 4.2 s and all 3 are after 4.8 s.
    Advance(1.4f * static_cast<float>(order));
    EXPECT_EQ(counter._moneyStockPile->donutsSold, 0);
    Advance(0.2f * static_cast<float>(order));
    EXPECT_EQ(counter._moneyStockPile->donutsSold, order);

    ASSERT_TRUE(AdvanceUntil([] { return !Game().pizzaCafeCounter->DirtyTables.empty(); }, 60));
    EXPECT_TRUE(customer->selectedTable->isPizzaTable);
    EXPECT_TRUE(Game().cafeCounter->DirtyTables.empty());
}

using Looks = EngineFixture;

TEST_F(Looks, AvoidTheLastThreeOrAsManyAsCanBeSpared) {
    for (const int count : {1, 2, 4, 8}) {
        const std::vector<Prefab> templates(count);
        LookPicker picker;
        std::vector<const Prefab*> drawn;
        for (int i = 0; i < 40; ++i) drawn.push_back(&picker.Next(templates));
        // With four or more templates, any four draws in a row must differ, since the last three
        // are avoided. Two templates can only alternate, and a single one has to repeat.
        const int run = std::min(count, 4);
        // Slides a window over the 40 draws, the last full one included. The set holds addresses
        // and drops repeated ones, so it has `run` members only if no template came twice.
        for (auto first = drawn.begin(); first + run <= drawn.end(); ++first)
            ASSERT_EQ(Count(std::set(first, first + run)), run) << count << " templates";
    }
}

TEST(CustomerKinds, AnAskedForKindSaysHowAndWhatItLooksLikeAndAnIntroducedOneByWhat) {
    // The ordinary customer comes without being asked for and so has no request. All the kinds
    // that are asked for must have one, along with a way to ask and looks of their own.
    EXPECT_TRUE(KindOf(NpcType::SimpleNpc).request == nullptr);
    for (const CustomerKind& kind : RequestedKinds()) {
        EXPECT_TRUE(kind.request != nullptr) << static_cast<int>(kind.type);
        EXPECT_TRUE(kind.ask != nullptr) << static_cast<int>(kind.type);
        EXPECT_TRUE(kind.looks != nullptr) << static_cast<int>(kind.type);
    }
    for (int type = 0; type < static_cast<int>(NpcType::Count); ++type) {
        const CustomerKind& kind = KindOf(static_cast<NpcType>(type));
        // An introduction and the moment for it belong together: a kind has both or neither.
        EXPECT_EQ(kind.intro != nullptr, kind.introAt != IntroAt::Never) << type;
    }
}

}  // namespace
}  // namespace brumvale
