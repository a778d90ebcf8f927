/*
 * Buys areas of the shop by standing on their price tags and checks how the money drains, what
 * appears at the end and what a restart brings back. OnSale finds the tag that can be paid at the
 * moment, and the CurrentTask behind it holds the remaining price and the surface to reveal. Two
 * geometric helpers measure the tag as the camera draws it and how deep the player is stuck in
 * solids. The last test leaves the floor out and looks at how tasks with the same record react to
 * one purchase.
 */
#include "content/shop/Chain.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Shop.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/PurchaseAreaBehaviour.h"
#include "game/expansion/Unlockable.h"
#include "game/meta/UIManager.h"
#include "game/meta/guidance/ArrowPointer.h"
#include "support/FloorFixture.h"

namespace brumvale {
namespace {

class Purchase : public FloorFixture {
protected:
    // Returns the first tag on sale and throws when there is none. The answer changes with each
    // completed purchase, and a restart builds new tags, so callers ask again after either.
    static PurchaseAreaBehaviour& OnSale() {
        for (PurchaseAreaBehaviour* area : All<PurchaseAreaBehaviour>()) {
            if (area->IsOnSale()) return *area;
        }
        throw std::logic_error("nothing is on sale");
    }

    /// Runs to the end of the next step that changes the balance.
    void PayOneStep() {
        // The balance is captured once, when the lambda is made, so the wait ends at the first
        // change and fails if a second passes without one.
        ASSERT_TRUE(AdvanceUntil([before = Save::Money()] { return Save::Money() != before; }, 1));
    }
};

TEST_F(Purchase, NeedsTheWholePriceAndDrainsItInShrinkingSteps) {
    Save::Prepare();
    // Stored before the floor opens, so the tag comes up with a round 1000 and a player with 999
    // is one short. He must then lose nothing, since a purchase does not start on part of the
    // price.
    Save::SaveLandRemainingPrice(ReadAreaRecord(ReadTuning("shop"), AreaId::TakeAway).index, 1000);
    Open(AreaId::BigTableB, 999);
    const PurchaseAreaBehaviour& area = OnSale();
    const CurrentTask& task = *area._currentTask;
    EXPECT_EQ(area.dollarAmount->GetText(), "1.0K");
    StandAt(area.Owner().Position());
    Advance(1);
    EXPECT_EQ(Save::Money(), 999);
    EXPECT_TRUE(UIManager::instance->notEnoughCashObject->IsActive());

    Save::AddMoney(1);
    // Each step takes half of what is left, rounded down: 125 pays 62 and leaves 63, 63 pays 31
    // and leaves 32. From 32 on it takes 5 at a time, and the last step takes the 2 that remain.
    // Price and balance both start at 1000, so the balance shows the remaining price too.
    for (const int left : {500, 250, 125, 63, 32, 27, 22, 17, 12, 7, 2, 0}) {
        PayOneStep();
        EXPECT_EQ(Save::Money(), left);
    }
    Advance(2);
    EXPECT_TRUE(task.SurfaceToUnlock.at(0)->IsActive());
    EXPECT_FALSE(area.Owner().IsActive() || UIManager::instance->notEnoughCashObject->IsActive());
    EXPECT_NE(&OnSale(), &area);

    // Paid by the purchase, and not again by the restore.
    Restart();
    EXPECT_EQ(Save::Stars(), 2);
    EXPECT_EQ(Save::Diamond(), 1);
}

/// A point on the edge of a tag as it is drawn on the floor, and the way out of the tag there.
struct RimPoint {
    Vec3 point;
    Vec3 outward;
};

/// The middle of each side of a drawn plate and the outermost point of each of its rounded corners.
std::vector<RimPoint> DrawnRim(const Image& plate) {
    const Frame frame = Place(plate.Owner());
    // Goes from the plate's own coordinates to clip space and back out through the camera into the
    // world. The result is homogeneous, so the lambda below has to divide by w to get a point.
    const Mat4 toWorld = glm::inverse(Camera::Current().ViewProjection()) * frame.toClip;
    const auto world = [&](Vec2 local) {
        const Vec4 point = toWorld * Vec4(local, 0, 1);
        return Vec3(point) / point.w;
    };
    const Vec2 middle = frame.box.Center();
    const Vec2 half = frame.box.Size() / 2.0f;
    const float corner = plate.sprite.radius;
    std::vector<RimPoint> rim;
    for (const Vec2& way :
         {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        const bool isCorner = way.x != 0 && way.y != 0;
        // A rounded corner's arc is centred one radius in from both sides, and its outermost point
        // lies one radius from there along the diagonal. With half (50, 30) and radius 10, the way
        // (1, 1) gives (40, 20) + (7.07, 7.07) = (47.07, 27.07) from the middle.
        const Vec2 local =
            isCorner ? middle + way * (half - corner) + glm::normalize(way) * corner : middle + way * half;
        // The direction is taken between two points already in the world, because a direction on
        // the plate is not one on the floor.
        rim.push_back({world(local), glm::normalize(world(local + way) - world(local))});
    }
    return rim;
}

TEST_F(Purchase, PaysWhereverThePlayerStandsOnTheDrawnTag) {
    // Far more than the tag costs, so the money cannot run out while the points are tried in turn.
    Open(AreaId::SecondToilet, 1'000'000);
    PurchaseAreaBehaviour& area = OnSale();
    // His middle is placed 0.8 of this radius outside the rim, so a radius of 0.5 puts it 0.4 out
    // and lets him overlap the tag by 0.1.
    const float footprint = Carrier().Owner().Get<CharacterController>()->WorldShape().radius;
    for (const RimPoint& rim : DrawnRim(*area.filler)) {
        // His feet just reach the rim from outside.
        const Vec3 place = Flat(rim.point + rim.outward * (footprint * 0.8f));
        StepAway();
        StandAt(place);
        ASSERT_LT(glm::distance(Carrier().Owner().Position(), place), 0.01f) << "nothing stands in the way";
        // Read anew for each point, as the price keeps falling from one to the next.
        const int before = area._currentTask->remaningPrice;
        EXPECT_TRUE(AdvanceUntil([&] { return area._currentTask->remaningPrice < before; }, 1))
            << "at " << place.x << ", " << place.z;
    }
}

/// How far the middle of `character` lies inside the deepest solid, or 0 when it lies in none.
float DepthInSolids(const Object& character) {
    const Vec2 middle = OnGround(character.Position());
    float depth = 0;
    for (const Collider* solid : Physics::Current().Obstacles()) {
        const Shape& shape = solid->WorldShape();
        // The gap is negative inside a shape, so its negation is the depth. Outside, the negation
        // falls below zero and max keeps the old value.
        if (solid->Kind() == ColliderKind::Solid && shape.StandsInTheWay())
            depth = std::max(depth, -shape.GapTo(middle).distance);
    }
    return depth;
}

TEST_F(Purchase, NobodyStandsInsideWhatIsBuiltWhereHePaid) {
    Open(AreaId::MachineB, PriceOf(AreaId::BigTableA));
    const PurchaseAreaBehaviour& area = OnSale();
    const CurrentTask& task = *area._currentTask;
    StandAt(area.Owner().Position());
    const Object& player = Carrier().Owner();
    ASSERT_EQ(DepthInSolids(player), 0) << "he pays on open floor";
    ASSERT_TRUE(AdvanceUntil([&] { return task.SurfaceToUnlock.at(0)->IsActive(); }, 5));
    // The first check comes before any Step, in the very frame the surface appears, so even a
    // single frame spent inside it fails the test.
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_EQ(DepthInSolids(player), 0)
            << "frame " << frame << " at " << player.Position().x << ", " << player.Position().z;
        Step();
    }
}

TEST_F(Purchase, ResumesAfterARestartAndCountsOnlyMoneyThatWasTaken) {
    Open(AreaId::TableB, 70);
    StandAt(OnSale().Owner().Position());
    PayOneStep();
    Restart();
    const PurchaseAreaBehaviour& area = OnSale();
    // One step took half of 70. The restored tag shows the 35 still owed and is filled by the half
    // already paid.
    EXPECT_EQ(area.dollarAmount->GetText(), "35");
    EXPECT_FLOAT_EQ(area.filler->fillAmount, 0.5f);

    // The money goes elsewhere while a step is under way.
    Carrier().Owner().SetPosition(area.Owner().Position());
    // Begins a payment without finishing it, which the unchanged 35 below confirms.
    Step(2);
    ASSERT_EQ(Save::Money(), 35);
    Save::SetMoney(0);
    Advance(1);
    // A step that finds the balance empty must leave the price alone, or the area would grow
    // cheaper without being paid for.
    EXPECT_EQ(area._currentTask->remaningPrice, 35);
}

TEST_F(Purchase, TheOpenedGateIsFollowedByALookAtTheFirstTable) {
    Launch();
    SQLiteDatabaseManager::AddMoney(PriceOf(AreaId::MainGate));
    StandAt(First<PurchaseAreaBehaviour>().Owner().Position());
    const auto& pointer = First<ArrowPointer>();
    ASSERT_TRUE(AdvanceUntil([&] { return pointer.navigateCam->Priority() == 21; }, 12));
    EXPECT_LT(glm::distance(Flat(pointer.navigateObject->Position()), floorplan::kTableA), 0.1f);
    EXPECT_EQ(UIManager::instance->objectiveText->GetText(), "Create The Table");
    EXPECT_TRUE(AdvanceUntil([] { return UIManager::instance->cf2Canvas->IsActive(); }, 3));
}

TEST_F(Purchase, ThePizzaWingIsBuiltByItsCutSceneAndGrantsNothing) {
    Open(AreaId::BackOffice, PriceOf(AreaId::PizzaWing));
    const CurrentTask& task = *OnSale()._currentTask;
    // Rewards that would show if they were granted: the sum at the end is 0 only when neither
    // money, stars nor diamonds came in.
    task._unlockable->stars_added = task._unlockable->diamonds = 3;
    StandAt(OnSale().Owner().Position());
    // The player is switched off while the cut scene runs. The purchase is not yet recorded then,
    // and by the time it is he must be back.
    ASSERT_TRUE(AdvanceUntil([] { return !Carrier().Owner().IsActive(); }, 10));
    EXPECT_FALSE(task._unlockable->isPurchased);

    ASSERT_TRUE(AdvanceUntil([&] { return Save::LoadIsPurchased(task._unlockable->index); }, 20));
    EXPECT_TRUE(Carrier().Owner().IsActive());
    EXPECT_EQ(Save::Money() + Save::Stars() + Save::Diamond(), 0);
}

using Tasks = EngineFixture;

TEST_F(Tasks, AllThatShareARecordReactExceptOneThatWasEverHidden) {
    const auto addTask = [](int index) -> CurrentTask& {
        auto& task = Spawn("Task").Add<CurrentTask>();
        // Each task gets an Unlockable of its own, so two tasks with the same index share the
        // number and not the object.
        task._unlockable = std::make_shared<Unlockable>(Unlockable{.index = index});
        task._NextUnlockedArea = {Spawn("Next")};
        task._NextUnlockedArea[0]->SetActive(false);
        return task;
    };
    CurrentTask &bought = addTask(1), &twin = addTask(1), &hidden = addTask(1), &other = addTask(2);
    bought.SurfaceToUnlock = {Spawn("Surface")};
    // Active again by the time of the purchase and so no different to look at, yet having been
    // hidden once is enough to keep it from reacting.
    hidden.Owner().SetActive(false);
    hidden.Owner().SetActive(true);

    bought.Purchase();
    for (const CurrentTask* task : {&bought, &twin, &hidden, &other})
        EXPECT_EQ(task->_NextUnlockedArea[0]->IsActive(), task == &bought || task == &twin);
}

}  // namespace
}  // namespace brumvale
