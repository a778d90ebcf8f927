/*
 * Sends a walker over a floor of 30 by 30 and checks his route, his clearance from colliders and
 * where he ends. A target set on the agent starts a search on the mesh, and the steps that follow
 * move him until he reports his end. Furniture may appear on the way, which the mesh takes up once
 * it is still. Further tests put a character in the walker's way, who must make room without
 * entering walls or other people, and send a car round a closed spline.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/SplineFollower.h"
#include "engine/navigation/StepAside.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/timing/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

class NavigationTest : public EngineFixture {
protected:
    static Collider& Wall(const Vec3& position, const Vec2& size, ColliderKind kind = ColliderKind::Solid) {
        // The size is given as x and z. The box is 2 high with its centre 1 up, so it stands on
        // the ground.
        return Spawn("Wall", position).Add<BoxCollider>(kind, Vec3(size.x, 2, size.y), kUp);
    }

    /// Steps until the agent has reached its end, and returns how far it walked.
    float Walk(const Collider* avoiding = nullptr) {
        float walked = 0;
        // The limit turns a walker who never arrives into a failure below instead of an endless
        // loop.
        for (int frame = 0; frame < 2000 && !agent.reachedEnd; ++frame) {
            const Vec3 before = walker.Position();
            Step();
            walked += glm::distance(before, walker.Position());
            if (!avoiding) continue;
            // Keeps the walker's centre clear of the collider on every frame, not just at the end.
            EXPECT_GT(avoiding->WorldShape().GapTo(OnGround(walker.Position())).distance, 0.15f);
        }
        EXPECT_TRUE(agent.reachedEnd);
        return walked;
    }

    NavMesh& mesh = Spawn().Add<NavMesh>(Vec2(-15), Vec2(15));
    Object& walker = Spawn("Walker", {-10, 0, 0});
    PathAgent& agent = walker.Add<PathAgent>();
    Object& goal = Spawn("Goal", {10, 0, 0});
};

TEST_F(NavigationTest, WalksRoundSolidsButThroughBarriersAndStopsExactly) {
    const Collider& wall = Wall({}, {0.2f, 10});
    // At 40 long it spans the whole floor, so there is no way round and he must pass through it.
    Wall({5, 0, 0}, {1, 40}, ColliderKind::PlayerBarrier);
    agent.SetTarget(&goal);
    EXPECT_TRUE(agent.PathPending());
    // Round the wall's end at z = 5 the way is 2 * sqrt(10 * 10 + 5 * 5), or 22.4, plus a little
    // for clearance.
    EXPECT_NEAR(Walk(&wall), 23, 0.6);
    Step();
    EXPECT_EQ(walker.Position(), goal.Position());
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(NavigationTest, CrossesOpenFloorInAStraightLine) {
    for (const Vec3& corner : {Vec3(13, 0, 9), Vec3(-12, 0, -14), Vec3(2, 0, 14), Vec3(14, 0, -7)}) {
        const float distance = glm::distance(walker.Position(), corner);
        agent.SetTarget(&Spawn("Corner", corner));
        // Each leg starts where the last one ended. The directions are odd ones, so a path tied to
        // a grid's directions would come out too long.
        EXPECT_NEAR(Walk(), distance, 0.03);
    }
}

TEST_F(NavigationTest, ReachedEndFollowsTheTargetAndComesBackWhenCleared) {
    Step();
    EXPECT_FALSE(agent.reachedEnd);
    agent.SetTarget(&goal);
    Walk();
    agent.reachedEnd = false;
    Step();
    agent.SetTarget(&goal);
    // He is on the goal already, so setting the same target again restores the flag without a
    // step.
    EXPECT_TRUE(agent.reachedEnd);

    agent.SetTarget(&Spawn());
    // A new target elsewhere clears the flag at once. As he may not move, it must then stay clear
    // while he stands on the old goal.
    EXPECT_FALSE(agent.reachedEnd);
    agent.canMove = false;
    Advance(1);
    EXPECT_FALSE(agent.reachedEnd);
    EXPECT_NEAR(Distance(walker, goal), 0, 0.02);
}

TEST_F(NavigationTest, EndsAtAFenceAndWalksOnWhenItIsTakenAway) {
    Collider& fence = Wall({}, {1, 40});
    agent.SetTarget(&goal);
    Walk(&fence);
    // The fence cuts the floor in two. Its near face is at -0.5, and he stops about 0.4 before it.
    EXPECT_NEAR(glm::distance(walker.Position(), Vec3(-0.9f, 0, 0)), 0, 0.2);
    // The target isn't set again: the agent has to find the new way by itself.
    fence.Owner().SetActive(false);
    Advance(5);
    EXPECT_EQ(walker.Position(), goal.Position());
}

TEST_F(NavigationTest, FurnitureThatSpringsUpChangesTheMeshOnceAndIsAvoided) {
    Wall({0, 0, 12}, {1, 1});
    agent.SetTarget(&goal);
    // Gives the mesh time to take in the first wall, so that the version read next is a settled
    // one.
    Advance(0.5f);
    const int version = mesh.Version();
    Collider& table = Wall({}, {3, 3});
    table.Owner().SetLocalScale(0.1f);
    Tween::Scale(table.Owner(), 1, 1).Eased(Ease::OutElastic);
    Walk(&table);
    // The elastic tween changes the table's size on many frames, yet the mesh may change just
    // once.
    EXPECT_EQ(mesh.Version(), version + 1);
}

// Until it stands still the mesh leaves it out, so the walker's way still leads through it.
TEST_F(NavigationTest, AWalkerThatFurnitureSpringsUpOnIsPutOutsideItAndWalksRoundIt) {
    agent.SetTarget(&goal);
    ASSERT_TRUE(AdvanceUntil([&] { return walker.Position().x > -1; }, 10));
    // Full grown, it covers x from -1.5 to 1.5 and z from -1 to 2, and so the spot where he now
    // walks. At a tenth of its size it doesn't reach him yet.
    Collider& table = Wall({0, 0, 0.5f}, {3, 3});
    table.Owner().SetLocalScale(0.1f);
    Tween::Scale(table.Owner(), 1, 1).Eased(Ease::OutElastic);
    for (int frame = 0; frame < 2000 && !agent.reachedEnd; ++frame) {
        Step();
        // A gap below 0 would mean that he is inside the table, which isn't allowed on any frame
        // of its growth.
        ASSERT_GE(table.WorldShape().GapTo(OnGround(walker.Position())).distance, 0) << "frame " << frame;
    }
    EXPECT_NEAR(Distance(walker, goal), 0, 0.02);
}

TEST_F(NavigationTest, LeavesAChairThatIsWalledInAndReachesASpotHardByACounter) {
    for (const float side : {-1.0f, 1.0f}) {
        // The four walls close a ring round the chair, so there is no free way out of it.
        Wall({-10 + side, 0, 0}, {0.4f, 2.4f});
        Wall({-10, 0, side}, {2.4f, 0.4f});
    }
    // Its near face is at 10.1, just 0.1 beyond the goal and nearer than he would normally pass a
    // wall.
    Wall({11.1f, 0, 0}, {2, 4});
    walker.AttachTo(Spawn("Chair", {-10, 0, 0}), {0, 0.5f, 0});
    agent.SetTarget(&goal);
    Walk();
    EXPECT_NEAR(Distance(walker, goal), 0, 0.02);
}

TEST_F(NavigationTest, ACharacterStepsOutOfAWalkerWhoStopsOnHimAsFarAsSolidsLetHim) {
    Object& player = Spawn("Player");
    auto& aside = player.Add<StepAside>();
    aside.controller = player.Add<CharacterController>(0.45f, 2.3f);
    Collider& wall = Wall({0, 0, 1}, {4, 1});

    // One who walks straight at him passes beside him, and neither waits nor goes round. He steps to the walker's
    // right, or to his left where a wall stands on his right.
    for (const float wallSide : {1.0f, -1.0f}) {
        // The wall's near face is 0.5 from the player's centre, which leaves 0.05 beside his
        // radius of 0.45.
        wall.Owner().SetPosition({0, 0, wallSide});
        player.SetPosition({});
        walker.SetPosition({-10, 0, 0});
        Step();
        agent.SetTarget(&goal);
        float nearest = Distance(player, walker);
        for (int frame = 0; frame < 2000 && !agent.reachedEnd; ++frame) {
            Step();
            nearest = std::min(nearest, Distance(player, walker));
            EXPECT_LT(walker.Position().z * walker.Position().z, 1e-6f) << "the walker keeps to his line";
        }
        EXPECT_TRUE(agent.reachedEnd);
        EXPECT_NEAR(Distance(walker, goal), 0, 0.02);
        EXPECT_GT(nearest, aside.passingClearance - 0.05f) << "nobody walks through him, nor touches him";
        // The product is negative when player and wall are on opposite sides of the walker's line.
        EXPECT_LT(player.Position().z * wallSide, 0) << "he steps away from the wall";
        // His radius is 0.45, so a hundredth of overlap is allowed for.
        EXPECT_GT(wall.WorldShape().GapTo(OnGround(player.Position())).distance, 0.44f)
            << "nor is pushed into the wall";
        // Without a target the walker stays at his start during the step that opens the next
        // round.
        agent.SetTarget(nullptr);
    }
    wall.Owner().SetPosition({0, 0, 1});

    // Come to stand a hand's width beside him, exactly on him, and between him and the wall, which he goes round
    // along the wall rather than into it, also from where he leans on the wall already.
    for (const auto& [spot, start] : {std::pair(Vec3(0.1f, 0, 0), Vec3(0)),
                                      {Vec3(0), Vec3(0)},
                                      {Vec3(0, 0, -0.1f), Vec3(0)},
                                      {Vec3(0, 0, -0.25f), Vec3(0, 0, 0.1f)}}) {
        // Starting at z = 0.1 he overlaps the wall: its face at 0.5 less his radius leaves room up
        // to 0.05.
        player.SetPosition(start);
        walker.SetPosition(spot);
        // The target lies where the walker already stands, so he arrives at once and it is the
        // player who has to move.
        agent.SetTarget(&Spawn("Spot", spot));
        Walk();
        Advance(1);
        // The walker must not be pushed off his spot.
        EXPECT_EQ(walker.Position(), spot);
        EXPECT_GE(Distance(player, walker), aside.clearance - 0.01f) << spot.x << " " << spot.z;
        EXPECT_GT(wall.WorldShape().GapTo(OnGround(player.Position())).distance, 0.44f);
    }
}

TEST_F(NavigationTest, ACharacterStepsAsideFromAWalkerOnlyWhereNobodyStands) {
    Object& player = Spawn("Player");
    auto& aside = player.Add<StepAside>();
    aside.controller = player.Add<CharacterController>(0.45f, 2.3f);
    Object& stander = Spawn("Stander", {0, 0, -0.6f});
    // An agent without a target stays where it is. It marks someone standing at the player's side,
    // where he must not step.
    stander.Add<PathAgent>();
    agent.SetTarget(&goal);
    float nearest = Distance(player, walker);
    for (int frame = 0; frame < 2000 && !agent.reachedEnd; ++frame) {
        Step();
        nearest = std::min(nearest, Distance(player, walker));
        // Checked on every frame, as he could brush the stander on the way and still end clear of
        // him.
        ASSERT_GT(Distance(player, stander), aside.clearance - 0.01f) << "frame " << frame;
    }
    EXPECT_GT(nearest, aside.passingClearance - 0.05f);
}

TEST_F(NavigationTest, ACharacterWhoWalksIntoOneWhoStandsGoesRoundHim) {
    Object& player = Spawn("Player", {-3, 0, 0});
    auto& aside = player.Add<StepAside>();
    aside.controller = player.Add<CharacterController>(0.45f, 2.3f);
    walker.SetPosition({0, 0, 0.1f});
    Step();
    for (int frame = 0; frame < 120; ++frame) {
        aside.controller->Move(Vec3(6, 0, 0) * Time::Delta());
        Step();
        // Measured after the step, so whatever overlap the move caused must be gone within the
        // same frame.
        EXPECT_GT(Distance(player, walker), aside.clearance - 0.01f) << "frame " << frame;
    }
    // He was pushed straight along x and started at -3, so he has come past the one who stands at
    // 0.
    EXPECT_GT(player.Position().x, 3);
}

TEST_F(NavigationTest, ASplineIsFollowedAtAnEvenSpeedAndCloses) {
    Object& car = Spawn();
    auto& follower =
        car.Add<SplineFollower>(std::vector<Vec3>{{0, 0, 0}, {30, 0, 0}, {33, 0, 4}, {30, 0, 8}, {0, 0, 8}});
    follower.speed = follower.Length() / 10;
    for (int frame = 0; frame < 500; ++frame) {
        const Vec3 before = car.Position();
        Step();
        // Projecting the movement on the forward direction checks the speed and that the car faces
        // where it goes.
        ASSERT_NEAR(glm::dot(car.Position() - before, car.Forward()), follower.speed * kFrame, 0.01);
    }
    // The list ends at z = 8, so being back at the origin shows that the spline closes itself.
    EXPECT_NEAR(glm::length(car.Position()), 0, 0.01);
}

}  // namespace
}  // namespace brumvale
