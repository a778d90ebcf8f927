/*
 * Checks the shop's small panels by tapping their buttons, the mascot with its commercial, and, on
 * an otherwise empty scene, the motion of MoveAndRotate. Game time moves when a test advances it,
 * so the tests also fix how long a showing or a movement takes.
 */
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/meta/effects/LookAtCamera.h"
#include "game/meta/effects/MoveAndRotate.h"
#include "game/meta/effects/RaycastCanvasOpener.h"
#include "game/meta/panels/ProgressionHandler.h"
#include "support/MetaFixture.h"

namespace brumvale {
namespace {

using SmallPanels = MetaFixture;

TEST_F(SmallPanels, ANewShopOffersNoneOfThem) {
    Open(AreaId::TableB);
    for (const char* name : {"Shop", "Wheel", "Delivery", "Race", "Leaderboards", "Map", "Share"}) {
        EXPECT_FALSE(FindButton(name)) << name;
    }
    EXPECT_TRUE(
        Contains(logged, "Notification channel donut_ready registered: Default Channel, Generic Notifications"));
}

TEST_F(SmallPanels, TheMapMovesOnWithThePizzaWing) {
    // Each round launches anew, so that the second opens at its own area; just one of the two
    // labels for the player's place may be active in each.
    for (const bool pizza : {false, true}) {
        Relaunch();
        Open(pizza ? AreaId::PizzaWing : AreaId::BackOffice);
        Tap("Map");
        const auto& map = First<ProgressionHandler>();
        EXPECT_EQ(map.youAreHereLable[0]->IsActive(), !pizza);
        EXPECT_EQ(map.youAreHereLable[1]->IsActive(), pizza);
        EXPECT_EQ(map.pizzaClosedLable->IsActive(), !pizza);
        EXPECT_EQ(map.pizzaCustomers->IsActive(), pizza);
        Tap("Close");
        EXPECT_TRUE(BackInTheShop());
    }
}

TEST_F(SmallPanels, SharingHandsOnTheStorePage) {
    platform.accounts.storePage = "https://example.org/brumvale";
    Open();
    Tap("Share");
    Tap("Share game");
    EXPECT_TRUE(Contains(logged, "Share via: Brumvale, https://example.org/brumvale"));
    Tap("Close");
    EXPECT_TRUE(BackInTheShop());
}

TEST_F(SmallPanels, TheMascotFacesTheCameraAndPlaysItsCommercialAtEveryTap) {
    Open();
    const auto& opener = First<RaycastCanvasOpener>();
    const Vec3 place = opener.Owner().Position();
    StandAt(place - 3.0f * kRight);
    Advance(2);
    EXPECT_TRUE(Shows("Tap me!"));
    const Object& figure = *opener.Owner().Get<LookAtCamera>()->objectsToLookAt.at(0);
    EXPECT_LT(AngleBetween(figure.Rotation(), LookRotation(Flat(Camera::Current().Position() - place))), 2);

    const auto tapAt = [&](const Vec3& point) {
        Input::InjectTap(Vec2(Camera::Current().WorldToScreen(point)));
        Advance(1);
    };
    // Five units to the side the tap misses the figure, which shows that the canvas opens for a
    // hit and not for a tap anywhere.
    tapAt(place - 5.0f * kRight);
    EXPECT_FALSE(opener.targetCanvas->IsActive());
    // The second showing proves that the first one ended in a state from which it can open again.
    for (int showing = 0; showing < 2; ++showing) {
        tapAt(place + kUp);
        EXPECT_TRUE(opener.targetCanvas->IsActive());
        EXPECT_TRUE(opener.targetCanvas->Get<Canvas>()->IsShown()) << "the commercial is seen with its Tap me!";
        Advance(3);
        EXPECT_FALSE(opener.targetCanvas->IsActive());
    }
}

using MoveAndRotateTest = EngineFixture;

TEST_F(MoveAndRotateTest, StopsWhenDisabledAndStartsAgainFromItsPlace) {
    Object& star = Spawn("Star", kUp);
    auto& motion = star.Add<MoveAndRotate>();
    motion.rotationAngle = {0, 90, 0};
    Advance(2.6f);
    motion.SetEnabled(false);
    // These 0.3 s must not move the star: height and yaw are those reached in the 2.6 s before.
    Advance(0.3f);
    EXPECT_NEAR(star.Position().y, 2, 0.1f);
    EXPECT_NEAR(YawOf(star.Rotation()), 112.5f, 2);

    motion.SetEnabled(true);
    // Goes on from the height of 2 where it was stopped, not from the 1 where it was spawned.
    Advance(1.1f);
    EXPECT_NEAR(star.Position().y, 3, 0.1f);
}

}  // namespace
}  // namespace brumvale
