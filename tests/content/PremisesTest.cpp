/*
 * Checks where people can and cannot go in the shop at various stages of its expansion. Two kinds
 * of obstacle are tested: HasWay asks the navigation mesh for a path, while Walk pushes the
 * player's character controller against the colliders. Except for the gate's, the tests first buy
 * areas with BuyUpTo and then launch, so the shop comes up already built to that stage.
 */
#include "content/models/Counters.h"
#include "content/models/Machines.h"
#include "content/shop/Floorplan.h"
#include "content/shop/people/Player.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ThirdPersonController.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/customers/PizzaCafeCounter.h"
#include "game/customers/PizzaQueueCounter.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/drivethru/DriveThruManager.h"
#include "game/customers/takeaway/PickUpQueueCounter.h"
#include "game/expansion/UnlockPizzaSectionDeal.h"
#include "game/floor/DoorController.h"
#include "game/floor/PhysicsDoorBehaviour.h"
#include "game/floor/PlayerController.h"
#include "game/floor/kitchen/PickUpStackCounter.h"
#include "game/meta/UIManager.h"
#include "support/GameFixture.h"

namespace brumvale {
namespace {

using namespace floorplan;

class PremisesTest : public GameFixture {
protected:
    // Whether a path leads all the way: one that ends more than 0.1 short of the goal does not
    // count. Waiting for the mesh can let up to 5 seconds of game time pass.
    bool HasWay(const Vec3& from, const Vec3& to) {
        EXPECT_TRUE(AdvanceUntil([] { return NavMesh::instance->IsReady(); }, 5));
        const auto path = NavMesh::instance->FindPath(from, to);
        return !path.empty() && glm::distance(path.back(), to) < 0.1f;
    }

    /// Walks the player straight on, as far as he is let.
    Vec3 Walk(const Vec3& from, const Vec3& way) {
        StandAt(from);
        constexpr int kSteps = 50;
        // Small steps with a frame after each let colliders and doors react on the way. A walk of
        // 4 units moves 0.08 a frame, where a single jump could skip a thin wall.
        for (int i = 0; i < kSteps; ++i) {
            Carrier().Owner().Get<CharacterController>()->Move(way / static_cast<float>(kSteps));
            Step();
        }
        return Carrier().Owner().Position();
    }

    // The scene must hold at least one T, as the minimum of an empty range is undefined.
    template <class T>
    static T& Nearest(const Vec3& place) {
        return *std::ranges::min(All<T>(), {},
                                 [&](T* found) { return glm::distance(found->Owner().Position(), place); });
    }

    // These points lie some way inside their doors, so a path to one of them proves that the door
    // can be passed.
    const Vec3 diningRoom = kMainGate + kForward * 5.0f;
    const Vec3 pizzaRoom = kPizzaEntrance + kForward * 4.0f;
    const Vec3 washroom = kToiletsDoor + kForward * 1.5f;
};

TEST_F(PremisesTest, TheGateShutsEverybodyOutUntilItIsPaidAndStaysOpenAfterARestart) {
    Launch();
    EXPECT_FALSE(HasWay(kDonutSpawn, diningRoom));
    // Unhindered, he would end 3 units beyond the gate.
    EXPECT_LT(Walk(kMainGate - kForward, kForward * 4.0f).z, 0);

    // Nothing is bought by a call here: the money and standing before the gate for a while have to
    // be enough.
    SQLiteDatabaseManager::SetMoney(20);
    StandAt(kMainGate - kForward * 2.6f);
    Advance(10);
    EXPECT_TRUE(HasWay(kDonutSpawn, diningRoom));

    // From here on the open gate can only come from what was saved.
    Restart();
    EXPECT_TRUE(HasWay(kDonutSpawn, diningRoom));
    // The gate gives access to these three plots, but the hall stays shut.
    for (const Plot& lot : {kHrRoom, kOffice, kSkinRoom}) EXPECT_TRUE(HasWay(diningRoom, lot.Centre()));
    EXPECT_FALSE(HasWay(diningRoom, kHall.Centre()));
}

TEST_F(PremisesTest, ToiletUsersCanLeaveWhileThePizzaLotIsStillFenced) {
    BuyUpTo(AreaId::Toilets);
    Launch();
    // The washroom has to connect to the spawn on the pizza side, while that same spawn remains
    // cut off from the lot. A way out that opened the fence as well would fail the loop below.
    EXPECT_TRUE(HasWay(washroom, kPizzaSpawn));
    for (const Vec3& fenced : {pizzaRoom, kPizzaCounter, kBackOffice.Centre()}) {
        EXPECT_FALSE(HasWay(kPizzaSpawn, fenced));
    }
}

TEST_F(PremisesTest, NothingInTheFinishedShopStandsInTheWayOfWork) {
    BuyUpTo(AreaId::PizzaTableD);
    Launch();
    std::vector spots{kDonutSpawn,    kPizzaSpawn,        kRiderSpot,         kShelfSpot,    kPackingSpot,
                      kBoxPickUpSpot, kWindowTraySpot,    kDonutPile,         kTakeAwayPile, kPizzaPile,
                      kDriveThruPile, kDonutBin + kAtBin, kPizzaBin + kAtBin, washroom,      kBackOffice.Centre()};
    // The goal is where one stands to use a machine, an offset from its position, since the
    // machine itself takes up that position. The counters below are treated alike.
    for (const Vec3& machine : kDonutMachines) spots.push_back(machine + kAtMachine);
    for (const Vec3& oven : kPizzaMachines) spots.push_back(oven + kAtMachine);
    for (const Vec3& counter : {kDonutCounter, kPizzaCounter, kTakeAwayCounter}) spots.push_back(counter + kAtTill);
    for (const Vec3& spot : spots) EXPECT_TRUE(HasWay(diningRoom, spot)) << spot.x << ", " << spot.z;
}

TEST_F(PremisesTest, ThePlayerCannotLeaveTheGroundsOrEnterTheMetro) {
    BuyUpTo(AreaId::DriveThru);
    Launch();
    // A Plot is flat and its y is the world's z. Unhindered, this walk would end at z = -17 and
    // the next two at x = -37 and x = 37, so each result shows that the edge held him.
    EXPECT_GT(Walk({10, 0, -9}, -kForward * 8.0f).z, kPavement.min.y);
    EXPECT_GT(Walk({-29, 0, -9}, -kRight * 8.0f).x, kPavement.min.x);
    EXPECT_LT(Walk({29, 0, -9}, kRight * 8.0f).x, kPavement.max.x);
    EXPECT_LT(Walk(kWindow - kRight * 2.0f, kRight * 8.0f).x, kDonutWing.max.x);
    for (const Vec3& spawn : {kDonutSpawn, kPizzaSpawn}) {
        // He starts 4 units to the right of the spawn and heads straight for it, and has to be
        // stopped more than 1.5 units short.
        EXPECT_GT(Walk(spawn + kRight * 4.0f, -kRight * 4.0f).x, spawn.x + 1.5f);
    }
}

// What he carries is held out before him: walked up to a counter from either side, it is never over its top, where it
// would read as put down there.
TEST_F(PremisesTest, WhatThePlayerCarriesIsNeverHeldOverACounter) {
    // A pizza's.
    constexpr float kItemReach = 0.45f;
    // Half the counter's top, widened by the item's reach on each side, so that the point of the
    // hands stands for the whole item. The vector's y holds the depth, which is z in the world.
    const Vec2 top = Vec2{models::kCounterSize.x, models::kCounterSize.z} / 2.0f + kItemReach;
    BuyUpTo(AreaId::PizzaCounter);
    Launch();
    for (const Vec3& counter : {kDonutCounter, kPizzaCounter, kTakeAwayCounter}) {
        for (const float across : {-2.0f, 0.0f, 2.0f}) {
            for (const float side : {-1.0f, 1.0f}) {
                // He faces the counter before he walks, so that his hands point towards it: from
                // the side of positive z that takes half a turn.
                Carrier().Owner().SetRotation(Yaw(side > 0 ? 180 : 0));
                // From 3 units away he walks 2.5, which would bring him to 0.5 from the counter's
                // middle if nothing stopped him.
                Walk(counter + Vec3{across, 0, 3 * side}, kForward * (-2.5f * side));
                const Vec3 hands = Carrier().playerHand->Position() - counter;
                // The hands are over the top only when they are within it on both axes; their
                // height plays no part.
                EXPECT_FALSE(glm::abs(hands.x) < top.x && glm::abs(hands.z) < top.y)
                    << "over the counter at " << counter.x << " from " << (side > 0 ? "behind" : "before") << ", "
                    << across << " across";
            }
        }
    }
}

// Walked into a nook behind furniture, the player would stand there hidden, and pinned while he pushes on.
// One who walks along a counter's front eases the player back from the till, up to a passing clearance beyond the
// walker's line. The player still sells there, as the staff's way to the take-away shelf runs along its till.
TEST_F(PremisesTest, APasserByLeavesThePlayerAtTheTill) {
    BuyUpTo(AreaId::PizzaCounter);
    Launch();
    const GameManager& game = Game();
    const SellingPoint* tills[] = {game.queueCounter.Get(), game.pizzaCafeCounter->pizzaQueueCounter.Get(),
                                   game.pickUpStackCounter->pickUpQueueCounter.Get()};
    // Eased off the line of one who passes a step behind him.
    const float eased = 2 * kPassingClearance - 0.05f;
    for (const SellingPoint* till : tills) {
        const Vec3 at = till->Owner().Position();
        // He sells at the till itself and from the furthest point he can be eased to. One unit
        // further back he must not, which keeps the selling range from growing without notice.
        for (const auto& [back, sells] : {std::pair{0.0f, true}, {eased, true}, {eased + 1, false}}) {
            StandAt(at + kForward * back);
            EXPECT_EQ(till->SellerAvailable, sells) << "at the till at " << at.x << ", " << back << " back";
        }
    }
}

TEST_F(PremisesTest, ThePlayerIsKeptOutOfTheNooksBehindTheDesksAndBetweenTheMachines) {
    BuyUpTo(AreaId::PizzaTableD);
    Launch();
    for (const Plot& room : {kHrRoom, kOffice}) {
        const Vec3 deskBack = room.Centre() + Vec3{0, 0, 0.2f};
        // The walk to the right has to stop more than 1.5 units before the room's edge, so the
        // space beside the desk stays closed.
        EXPECT_LT(Walk(deskBack, kRight * 3.0f).x, room.max.x - 1.5f) << "behind the desk at " << room.min.x;
    }
    for (const auto& row : {std::vector(kDonutMachines.begin(), kDonutMachines.end()),
                            std::vector(kPizzaMachines.begin(), kPizzaMachines.end())}) {
        for (const Vec3& machine : row) {
            for (const float side : {-1.0f, 1.0f}) {
                // Half the spacing to the side is the middle of the gap between two machines, or
                // the outer side at the end of a row. He starts 3 units in front and walks 4,
                // which would take him 1 unit past the machine's centre; he must not even reach
                // its front.
                const Vec3 beside = machine + kRight * (side * kMachineSpacing / 2) - kForward * 3.0f;
                EXPECT_LT(Walk(beside, kForward * 4.0f).z, machine.z - models::kMachineSize.z / 2)
                    << "beside the machine at " << machine.x;
            }
        }
    }
}

// Side by side, the two would read as one on the screen, and one who walks up to a diner from behind was drawn inside
// him.
TEST_F(PremisesTest, ThePlayerKeepsABodyAwayFromACashierAndFromWhereADinerSits) {
    BuyUpTo(AreaId::PizzaTableD);
    Launch();
    std::vector<Vec3> places;
    for (Object* cashier : {&First<QueueCounter>().Owner(), &First<DriveThruManager>().Owner()}) {
        Object* figure = nullptr;
        for (const auto& child : cashier->Children()) {
            if (child->Name() == "Cashier") figure = child.get();
        }
        // Without the figure the test ends here, as the next lines would use a null pointer.
        ASSERT_NE(figure, nullptr);
        // The cashier is switched on by hand, so the test need not play up to the point where one
        // appears.
        figure->SetActive(true);
        places.push_back(figure->Position());
    }
    // The two chairs of the first table, from the side away from it too.
    places.push_back(kTableA + kRight * 1.35f);
    places.push_back(kTableA - kRight * 1.35f);
    for (const Vec3& at : places) {
        // Each place is approached from four sides, since a collider set off centre could hold him
        // back on one side and let him too close on another.
        for (const Vec3& way : {kForward, -kForward, kRight, -kRight}) {
            EXPECT_GE(glm::distance(OnGround(Walk(at - way * 2.5f, way * 4.0f)), OnGround(at)), 1.0f)
                << "at " << at.x << ", " << at.z << " walking " << way.x << ", " << way.z;
        }
    }
}

TEST_F(PremisesTest, DoorsGiveWayToThePlayerAndCloseBehindHim) {
    BuyUpTo(AreaId::PizzaWing);
    Launch();
    const Vec3 doorway{kOffice.Centre().x, 0, 0};
    // The leaves are held by reference, so their rotation can be read again as they swing.
    const std::pair<const Object&, Vec3> doors[] = {
        {Nearest<DoorController>(doorway).Owner(), doorway},
        {Nearest<PhysicsDoorBehaviour>(kToiletsDoor).leftDoorCollider->Owner(), kToiletsDoor},
    };
    for (const auto& [leaf, middle] : doors) {
        // A copy, taken before he touches the door, to compare the open and the closed leaf with.
        const Quat shut = leaf.Rotation();
        const Vec3 inside = middle - Vec3(0.2f, 0, 0.3f);
        // The walk of 2 units ends exactly at the inner point if the door does not slow him down,
        // hence the small tolerance.
        EXPECT_NEAR(Walk(inside + kForward * 2.0f, -kForward * 2.0f).z, inside.z, 0.01f);
        // Passing is not enough: the leaf must have swung, or he could have gone through it.
        EXPECT_GT(AngleBetween(leaf.Rotation(), shut), 20);
        StandAt(diningRoom);
        EXPECT_TRUE(AdvanceUntil([&] { return AngleBetween(leaf.Rotation(), shut) < 1; }, 5));
    }
}

TEST_F(PremisesTest, ThePizzaDealTakesTheControlsBuildsTheWingAndHandsThemBack) {
    // The price of the next area is left in his purse, so he can pay for the wing at once.
    BuyUpTo(AreaId::BackOffice, PriceOf(AreaId::PizzaWing));
    Launch();
    const auto& deal = First<UnlockPizzaSectionDeal>();
    Object& player = Carrier().Owner();
    // He pushes the stick from the moment he has paid.
    StandAt({-4, 0, kAisle.Centre().z});
    // The businessman's appearance shows that the deal has begun.
    ASSERT_TRUE(AdvanceUntil([&] { return deal.bussinesman->IsActive(); }, 5));
    // The stick stays pushed from here to the end, through the time when the player is switched
    // off.
    deal.playerMovement->inputSource = [] { return Vec2(1, 0); };

    ASSERT_TRUE(AdvanceUntil([&] { return !player.IsActive(); }, 5));
    Advance(2);
    EXPECT_LT(glm::distance(Camera::Current().Position(), deal.Camera->Position()), 0.1f);
    // The wing must not be open yet while the deal's own camera is showing.
    EXPECT_FALSE(HasWay(kPizzaSpawn, pizzaRoom));

    ASSERT_TRUE(AdvanceUntil([&] { return player.IsActive(); }, 10));
    EXPECT_TRUE(UIManager::instance->cf2Canvas->IsActive());
    Advance(0.5f);
    // The stick is still pushed, so having moved more than 1 unit from playerTransform proves that
    // the controls work again.
    EXPECT_GT(Distance(player, *deal.playerTransform), 1);
    Advance(1);
    EXPECT_TRUE(HasWay(kPizzaSpawn, pizzaRoom));
}

}  // namespace
}  // namespace brumvale
