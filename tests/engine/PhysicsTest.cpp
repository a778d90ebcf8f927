/*
 * Places colliders of several kinds round a player and checks what they feel, what rays hit and
 * where solids leave him. Contacts are written into strings through callbacks raised while the
 * engine steps, so the exact order of enter, stay and exit can be compared. The movement tests use
 * either a direct move, which acts at once, or overlaps that later steps resolve.
 */
#include "engine/Engine.h"
#include "engine/physics/Raycast.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ThirdPersonController.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

using enum ColliderKind;

/// Writes down its contacts: "+" for an enter, "." for a stay and "-" for an exit.
struct Feeler : Component {
    explicit Feeler(std::string& log) : felt(log) {}

    void OnTriggerEnter(Object&) override {
        felt += '+';
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Object&) override { felt += '.'; }
    // Reads the other object's name to prove that it is still usable, even when its destruction
    // ended the contact. The "?" would match none of the expected logs.
    void OnTriggerExit(Object& other) override { felt += other.Name().empty() ? '?' : '-'; }

    // The log belongs to the test and has to outlive this component.
    std::string& felt;
    std::function<void()> onEnter;
};

class PhysicsTest : public EngineFixture {
protected:
    // The members of this class are destroyed before those of its base. The engine must go first,
    // or an exit raised while the scene is torn down would write to a string that no longer
    // exists.
    ~PhysicsTest() override { engine.reset(); }

    static Object& Box(ColliderKind kind, const Vec3& position, const Vec3& size) {
        return Spawn("Box", position).Add<BoxCollider>(kind, size).Owner();
    }

    std::string playerFelt;
    std::string volumeFelt;
    Object& player = Spawn("Player");
    CharacterController& controller = player.Add<CharacterController>(0.5f, 2.0f);
    Feeler& playerFeeler = player.Add<Feeler>(playerFelt);
};

TEST_F(PhysicsTest, BothSidesGetOneExitHoweverAContactEnds) {
    const std::function<void(Object&)> endings[] = {
        [](Object& volume) {
            volume.SetPosition({5, 0, 0});
        },
        [](Object& volume) { volume.Get<Collider>()->SetEnabled(false); },
        [](Object& volume) { volume.SetActive(false); },
        [](Object& volume) { volume.Destroy(); },
        [](Object& volume) { volume.Parent()->Destroy(); },
    };
    for (const auto& end : endings) {
        for (const bool insideTheCallback : {false, true}) {
            playerFelt = volumeFelt = "";
            // The volume gets a parent of its own, so that the last ending can destroy it through
            // the parent.
            Object& volume = Spawn().AddChild("Volume");
            volume.Add<SphereCollider>(Trigger, 1.0f);
            Feeler& feeler = volume.Add<Feeler>(volumeFelt);
            if (insideTheCallback) feeler.onEnter = [&] { end(volume); };
            Step(3);
            if (!insideTheCallback) end(volume);
            Step(3);
            // Ended inside its enter, the contact must go straight to its exit without a stay.
            // Otherwise two or three stays may come before it, depending on when the ending is
            // noticed.
            EXPECT_THAT(volumeFelt, testing::MatchesRegex(insideTheCallback ? "\\+-" : "\\+\\.\\.\\.?-"));
            EXPECT_EQ(playerFelt, volumeFelt);
        }
    }
}

TEST_F(PhysicsTest, SwitchingAVolumeOffAndOnAroundABodyGivesANewEnter) {
    Object& volume = Box(Trigger, {}, Vec3(1));
    playerFeeler.onEnter = [&] {
        // The first enter leaves a log of length 1 and goes on. The second makes it 3 and stops
        // here, or the volume would be switched again on each new enter.
        if (playerFelt.size() > 1) return;
        volume.SetActive(false);
        volume.SetActive(true);
    };
    Step(3);
    EXPECT_EQ(playerFelt, "+-+.");
}

TEST_F(PhysicsTest, BodiesFeelEachOtherOnceAndTriggersDoNot) {
    Box(Body, {}, Vec3(1));
    Box(Trigger, {9, 0, 0}, Vec3(1)).Add<Feeler>(volumeFelt);
    Box(Trigger, {9, 0, 0}, Vec3(1));
    Step(2);
    // The body and the character overlap, but he feels one enter and not one from each side.
    EXPECT_EQ(playerFelt, "+.");
    EXPECT_EQ(volumeFelt, "");
}

TEST_F(PhysicsTest, RaysHitTheNearestColliderOfTheirLayersWithinTheirLength) {
    Object& turned = Box(Solid, {4, 1, 0}, {4, 2, 1});
    turned.SetRotation(Yaw(90));
    turned.SetLocalScale(2);
    Spawn("Ball", {8, 1, 0}).Add<SphereCollider>(Trigger, 1.0f).layer = 3;
    const Ray ray{kUp, kRight};
    // Turned by 90 degrees and doubled, the box is 2 deep along x, from 3 to 5.
    EXPECT_NEAR(Raycast(ray, 20).value().distance, 3, 1e-4);
    // The mask passes over the box, and the ball's near side is at 8 - 1 = 7.
    EXPECT_NEAR(Raycast(ray, 20, MaskOf(3)).value().distance, 7, 1e-4);
    EXPECT_FALSE(Raycast(ray, 2.9f));
    // The box reaches from -1 to 3 in height, so a ray at 4 goes over it.
    EXPECT_FALSE(Raycast({kUp * 4.0f, kRight}, 20));
}

TEST_F(PhysicsTest, TheCharacterSlidesAlongAThinWallEvenInOneLongMove) {
    Box(PlayerBarrier, {2, 1, 0}, {0.1f, 2, 40});
    Box(Solid, {0, -0.5f, 0}, {50, 1, 50});
    controller.Move({10, 0, 5});
    // The wall's face is at 1.95, less his radius of 0.5. A move of 10 would jump the thin wall if
    // just its end were tested.
    EXPECT_NEAR(player.Position().x, 1.45f, 0.01);
    EXPECT_NEAR(player.Position().z, 5, 0.01);
}

TEST_F(PhysicsTest, TheCharacterIsOutOfNewFurnitureAtOnceButNotThroughTheWallBehindIt) {
    Box(Solid, {0.7f, 1, 0}, {0.2f, 2, 40});
    Box(Solid, {-1, 1, 0}, {3, 2, 8});
    Step();
    // The box covers x from -2.5 to 0.5. The shorter way out is to the right, but the wall at 0.6
    // blocks it, so he goes left to -2.5 - 0.5 = -3.
    EXPECT_LT(player.Position().x, -2.99f);

    // What only touches him eases him off.
    Box(Solid, {-3, 1, 1.525f}, {2, 2, 2.95f});
    Step();
    EXPECT_LT(player.Position().z, 0);
    // One step moves him part of the way; the rest follows within the next second.
    EXPECT_GT(player.Position().z, -0.4f);
    Advance(1);
    EXPECT_LT(player.Position().z, -0.44f);
    EXPECT_LT(player.Position().x, -2.99f);
}

TEST_F(PhysicsTest, TheStickWalksTheCharacterUpTheScreenAndThroughASwingDoor) {
    Object& leaf = Spawn("Leaf", {3, 0, -1});
    // The leaf reaches from its hinge at z = -1 to 0.4 and so across his path at z = 0. As a
    // trigger it doesn't block him.
    leaf.Add<BoxCollider>(Trigger, Vec3(0.1f, 2, 1.4f), Vec3(0, 1, 0.7f));
    leaf.Add<Rigidbody>();
    auto& walker = player.Add<ThirdPersonController>();
    walker.controller = controller;
    walker.animator = player.Add<Animator>();
    walker.cameraYaw = 90;
    walker.moveInput = {0, 1};
    Advance(0.6f);
    // With the camera turned by 90 degrees, up on the stick means along x.
    EXPECT_NEAR(player.Position().x, 3, 0.01);
    EXPECT_NEAR(YawOf(player.Rotation()), 90, 1);
    EXPECT_EQ(walker.animator->GetInteger("State"), 2);
    // At rest the leaf faces along z, so a share of x shows that he has pushed it open the way he
    // walks.
    EXPECT_GT(leaf.Forward().x, 0.2f);
    Advance(5);
    // Once he is through, it must swing back and come to rest exactly shut.
    EXPECT_EQ(AngleBetween(leaf.Rotation(), kNoRotation), 0);
}

}  // namespace
}  // namespace brumvale
