/*
 * Drives the UI as a player would: pointer, wheel and key input is injected, a frame is stepped,
 * and the clicks, bounds and visibility that result are read. Buttons made by AddNamedButton add
 * their letter to one string of the fixture, so a test sees both which button fired and in what
 * order. Sizes are given in UI units but taps and screen bounds in pixels, so most expected
 * numbers rest on the scale between them. BillboardsTest adds a camera that looks straight ahead
 * and a figure to keep clear of, and judges labels in the world by the region they take on the
 * screen.
 */
#include "content/kit/UiKit.h"
#include "engine/timing/Time.h"
#include "engine/ui/CoversBillboards.h"
#include "engine/ui/PanelLine.h"
#include "engine/ui/Placement.h"
#include "engine/ui/PointsAtPlace.h"
#include "engine/ui/TextBacking.h"
#include "engine/ui/Ui.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

using namespace ui;

// Allows a hundredth of a unit, because scales and rotations leave rounding behind, and prints the
// point it was given when the match fails.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

/// The window is 540 by 960, so a unit is half a pixel.
class UiTest : public EngineFixture {
protected:
    Button& AddNamedButton(Object& parent, const Box& box, char name) {
        Button& button = AddBlankButton(parent, box);
        // The letter is captured by value, since the parameter ends with this call, while the
        // string is reached through the fixture.
        button.onClick.Subscribe([this, name] { clicks += name; });
        return button;
    }

    void Tap(Vec2 point) {
        Input::InjectTap(point);
        Step();
    }

    // Both pointer events go in before the one Step, so the press is made at `from` and has moved
    // to `to` within a single frame. The pointer stays down until Release.
    void Hold(Vec2 from, Vec2 to) {
        Input::InjectPointerDown(from);
        Input::InjectPointerMove(to);
        Step();
    }

    // Lifts the pointer wherever the last move left it, so the `to` of the Hold before decides
    // what the release lands on.
    void Release() {
        Input::InjectPointerUp(Input::PointerPosition());
        Step();
    }

    const Vec2 middle{270, 480};
    Screen screen = AddScreen(Scene::Root(), "Screen", order::kHud);
    std::string clicks;
};

// Three buttons share the same 100 pixels round the middle. The first tap finds the panel's, the
// second goes through to the later sibling 'b', and 'a' is reached only once 'b' is inactive,
// which gives "pba".
TEST_F(UiTest, APressGoesToTheTopmostElementThatTakesIt) {
    const Screen panel = AddScreen(Scene::Root(), "Panel", order::kPanels);
    AddNamedButton(panel.root, Sized(200, 200), 'p');
    const Button& first = AddNamedButton(screen.root, Sized(200, 200), 'a');
    Button& second = AddNamedButton(screen.root, Sized(200, 200), 'b');
    // The plate is added last and covers the whole screen, yet takes no press: the taps still
    // reach the buttons under it, and the tap at {10, 10} counts as one on the world.
    AddPlate(screen.root, Stretch());

    Tap(middle);
    panel.raycaster.SetEnabled(false);
    Tap(middle);
    panel.raycaster.SetEnabled(true);
    panel.canvas.SetEnabled(false);
    // A button that is not interactable still takes the press. It blocks 'a' beneath it and fires
    // nothing, so this tap adds no letter.
    second.interactable = false;
    Tap(middle);
    EXPECT_TRUE(Input::PressTakenByUi());
    EXPECT_FALSE(first.IsReachable());
    second.Owner().SetActive(false);
    EXPECT_TRUE(first.IsReachable());
    Tap(middle);
    EXPECT_EQ(clicks, "pba");

    Tap({10, 10});
    EXPECT_FALSE(Input::PressTakenByUi());
}

TEST_F(UiTest, AButtonFiresOnlyWhenReleasedOnItEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    const Modal modal = AddModal(screen.root, "Paused", {800, 800});
    Button& button = AddNamedButton(modal.card, Sized(200, 200), 'a');
    Advance(0.5f);
    // 200 units are 100 pixels in this window. The card must have come to its full size in the
    // half second before, though the time scale is 0.
    EXPECT_THAT(button.Owner().Get<Rect>()->ScreenBounds().Size(), IsNear(100, 100));

    Hold(middle, middle);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(clicks, "");
    Release();
    EXPECT_EQ(clicks, "a");

    // Adding 100 to both coordinates leaves the button, which reaches only 50 pixels from its
    // middle. Neither a press dragged off it nor one dragged onto it may count as a click.
    Hold(middle, middle + 100.0f);
    EXPECT_FALSE(button.IsPressed());
    Release();
    Hold(middle + 100.0f, middle);
    Release();
    Hold(middle, middle);
    // Here the button goes out of sight between press and release, and below it is destroyed
    // between them. Neither release may fire it, so the string still holds the single 'a'.
    screen.SetShown(false);
    Release();
    screen.SetShown(true);
    Hold(middle, middle);
    button.Owner().Destroy();
    Step();
    Release();
    EXPECT_EQ(clicks, "a");
}

TEST_F(UiTest, AnchorsFollowTheEdgesOfAnyWindow) {
    Rect& rect = *AddElement(screen.root, TopRight(-100, -200, 80, 80)).Get<Rect>();
    // The offsets from the corner shrink with the scale. At 1280 by 720 the point is 1280 - 56.25
    // = 1223.75 across and 720 - 112.5 = 607.5 up; at 1080 by 2400 it is 980 and 2200.
    for (const auto& [window, scale] : {std::pair{Vec2(1080, 2400), 1.0f}, {Vec2(1280, 720), 0.5625f}}) {
        Camera::Current().SetViewportSize(window);
        EXPECT_THAT(rect.ScreenPoint(), IsNear(window.x - 100 * scale, window.y - 200 * scale));
    }

    Object& turned = AddElement(screen.root, At(50, 50, 400, 400));
    turned.SetLocalRotation(Euler(0, 0, 30));
    turned.SetLocalScale(2);
    rect.Owner().AttachTo(turned);
    // The parent is turned and doubled in size, so setting a screen point has to undo both to find
    // the local position that lands there.
    rect.SetScreenPoint({123, 456});
    EXPECT_THAT(rect.ScreenPoint(), IsNear(123, 456));
}

TEST_F(UiTest, AColumnClosesGapsButLeavesAnimatedChildrenAlone) {
    Object& column = AddColumn(screen.root, Sized(300, 0), 20);
    Handles<Rect> rows;
    for (const float height : {100.0f, 200.0f, 100.0f})
        rows.emplace_back(AddElement(column, Sized(300, height)).Get<Rect>());
    // Counted down from the column's top to the third row's middle: 100 + 20 + 200 + 20 + 50 =
    // 390.
    EXPECT_THAT(rows[2]->AnchoredPosition(), IsNear(0, -390));

    // The hidden row gives up its height and one gap, leaving 100 + 20 + 100 = 220. The last row's
    // middle is then 170 units, or 85 pixels, below the top at 535, hence 450. No Step runs in
    // between, so the layout must be up to date as soon as it is read.
    rows[1]->Owner().SetActive(false);
    EXPECT_THAT(column.Get<Rect>()->ActualSize(), IsNear(300, 220));
    EXPECT_THAT(rows[2]->ScreenPoint(), IsNear(270, 450));

    // A position set by hand, as an animation would, stays until something changes the layout.
    // Moving the row to the front does so, and its middle lands at half its height, 50.
    rows[2]->SetAnchoredPosition({0, -77});
    EXPECT_THAT(rows[2]->AnchoredPosition(), IsNear(0, -77));
    rows[2]->Owner().SetSiblingIndex(0);
    EXPECT_THAT(rows[2]->AnchoredPosition(), IsNear(0, -50));
}

TEST_F(UiTest, AListScrollsWithinItsEndsAndHidesWhatIsOutsideIt) {
    // Five rows of 200 make 1000 units in a view of 600, so 400 units, or 200 pixels, are left to
    // scroll. Row 'b' lies at the middle and 'd' starts just below the view.
    const auto [view, content] = AddScrollList(screen.root, Sized(400, 600), 0);
    Handles<Button> rows;
    for (const char name : std::string_view("abcde")) rows.emplace_back(AddNamedButton(content, Sized(400, 200), name));
    EXPECT_FALSE(rows[3]->IsReachable());

    // Three pixels are too few to make a drag, so the release still clicks 'b' and the list stays
    // put. The next move of 100 pixels is half of the 200 there are, hence 0.5, and its release
    // clicks nothing.
    Hold(middle, middle + Vec2(0, 3));
    Release();
    Hold(middle, middle + Vec2(0, 100));
    EXPECT_NEAR(view.NormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_TRUE(rows[3]->IsReachable());
    Release();
    EXPECT_EQ(clicks, "b");

    Advance(1);
    EXPECT_EQ(view.NormalizedPosition(), 0) << "the fling runs on to the end";
    // Far more wheel than the list is long, so the content has to stop at its start instead of
    // running past it.
    Input::InjectWheel(middle, 20);
    Step();
    EXPECT_THAT(view.content->AnchoredPosition(), IsNear(0, 0));
}

TEST_F(UiTest, SwitchesFlipAndSlidersFollowThePointer) {
    Switch& toggle = AddSwitch(screen.root, Top(0, -100, 170, 90));
    toggle.onValueChanged.Subscribe([this](bool on) { clicks += on ? '1' : '0'; });
    Tap(toggle.ScreenCenter());
    EXPECT_TRUE(toggle.onLook->IsActive());
    Tap(toggle.ScreenCenter());
    EXPECT_EQ(clicks, "10");

    Slider& slider = AddSlider(screen.root, Sized(400, 40));
    slider.SetRange(10, 50);
    // The slider is 200 pixels wide and starts at 170, so a pointer at 320 is 150 / 200 = 0.75
    // along, and 10 + 0.75 * 40 = 40. The 300 pixels upwards leave its bar, which must not end the
    // drag.
    Hold(middle, middle + Vec2(50, 300));
    EXPECT_NEAR(slider.Value(), 40, 1e-3f);
    EXPECT_NEAR(slider.fill->fillAmount, 0.75f, 1e-3f);
}

TEST_F(UiTest, AButtonOnTheFloorIsTappedWhereItIsSeen) {
    Camera::Current().SetShot({{0, 20, -20}, Euler(45, 0, 0)});
    Object& sign = AddFloorCanvas(Scene::Root(), {2, 0, 1}).Owner();
    sign.Add<Raycaster>();
    AddNamedButton(sign, Sized(160, 160), 'a');

    // The tap is 0.9 from the sign's middle along both axes and hits; the next is 1.1 away along z
    // and misses. The 160 units thus reach about one world unit to each side.
    Tap(Camera::Current().WorldToScreen({2.9f, 0, 1.9f}));
    EXPECT_EQ(clicks, "a");
    Tap(Camera::Current().WorldToScreen({2, 0, 2.1f}));
    EXPECT_EQ(clicks, "a");
}

TEST_F(UiTest, TheJoystickFloatsToPressesOnTheWorld) {
    const Joystick& stick = AddJoystick(Scene::Root());
    AddNamedButton(screen.root, Sized(200, 200), 'a');

    // A press that begins on a button belongs to it even after it is dragged away, so the joystick
    // stays hidden and the button does not fire either.
    Hold(middle, middle + 200.0f);
    EXPECT_FALSE(stick.base->IsEnabled());
    Release();

    // 25 pixels give half of the full throw, so the full throw is 50 pixels. The base stands where
    // the press began, not where the pointer is now.
    Hold({100, 100}, {125, 100});
    EXPECT_THAT(stick.Value(), IsNear(0.5f, 0));
    EXPECT_THAT(stick.base->Owner().Get<Rect>()->ScreenPoint(), IsNear(100, 100));
    Release();
    EXPECT_FALSE(stick.base->IsEnabled());

    // 380 pixels are far past the full throw, so the value is held at length 1. The pointer ends
    // over the button, but the press did not start there, so the release adds no letter.
    Hold({270, 100}, middle);
    EXPECT_THAT(stick.Value(), IsNear(0, 1));
    // Switching the stick off in the middle of a press must clear its value and hide its base at
    // once, without waiting for a release or a frame.
    stick.Owner().SetActive(false);
    EXPECT_THAT(stick.Value(), IsNear(0, 0));
    EXPECT_FALSE(stick.base->IsEnabled());
    Release();
    EXPECT_EQ(clicks, "");
}

TEST_F(UiTest, TheKeysDriveTheJoystickButNotThroughAPanel) {
    const Joystick& stick = AddJoystick(Scene::Root());
    AddBackdrop(screen.root);
    // Injected keys stay down until they are injected as up, so the same two keys are still held
    // when the backdrop goes away.
    Input::InjectKey(Key::W, true);
    Input::InjectKey(Key::Left, true);
    Step();
    EXPECT_FALSE(stick.base->IsEnabled());

    screen.SetShown(false);
    Step();
    // Two keys at right angles give a diagonal of length 1, not 1.414: each part is 0.707.
    EXPECT_THAT(stick.Value(), IsNear(-0.707f, 0.707f));
    EXPECT_TRUE(stick.base->IsEnabled());

    Input::InjectKey(Key::W, false);
    Input::InjectKey(Key::Left, false);
    Step();
    EXPECT_FALSE(stick.base->IsEnabled());
}

// A panel that opens by itself waits for the one that is up, and one that a press opens does not.
TEST_F(UiTest, PanelsThatOpenByThemselvesComeUpOneAtATime) {
    auto& line = Scene::Root().AddChild("Line").Add<PanelLine>();
    const auto addPanel = [&](std::string name, int order, char click) {
        const Screen panel = AddScreen(Scene::Root(), std::move(name), order);
        AddNamedButton(panel.root, Sized(200, 200), click);
        // The panel is closed before it joins, so that the line sees each later SetActive(true) as
        // an opening.
        panel.root.SetActive(false);
        line.Join(panel.root);
        return panel;
    };
    const Screen skins = addPanel("Skins", order::kPanels, 's');
    const Screen tips = addPanel("Tips", order::kAdBreak, 't');
    Button& open = AddNamedButton(screen.root, Sized(200, 200), 'o');
    open.onClick.Subscribe([&] { tips.root.SetActive(true); });

    skins.root.SetActive(true);
    // A frame between the two openings settles which panel came first.
    Step();
    tips.root.SetActive(true);
    Step();
    Tap(middle);
    EXPECT_EQ(clicks, "s") << "the later panel is neither seen nor pressed";
    EXPECT_FALSE(tips.canvas.IsShown());

    skins.root.SetActive(false);
    Step();
    Tap(middle);
    EXPECT_EQ(clicks, "st");

    tips.root.SetActive(false);
    skins.root.SetActive(true);
    Step();
    // The skins panel stays open but lets the press through to the HUD button beneath, whose
    // listener then opens the tips panel from within a press.
    skins.raycaster.SetEnabled(false);
    Tap(middle);
    EXPECT_EQ(clicks, "sto");
    EXPECT_TRUE(tips.canvas.IsShown()) << "a press opened it over the other";
}

/// Looks along +z at the height of a bubble over a head, from as far as the play camera, with a figure to keep clear.
class BillboardsTest : public UiTest {
protected:
    static constexpr float kDepth = 30;

    BillboardsTest() {
        Camera::Current().SetShot({{0, 1.5f, -kDepth}, kNoRotation});
        // The figure is declared further down, but members are initialised before the
        // constructor's body runs, so it exists here.
        Ui::Current().keepClear = {.figure = figure, .height = 2, .halfWidth = 0.4f};
    }

    /// On the ground at this height of the screen.
    static Vec3 GroundAt(float pixelX) {
        const Ray ray = Camera::Current().ScreenRay({pixelX, 480});
        // Dividing the depth by the ray's z gives the length along the ray at which it meets the
        // plane z = 0, also for rays that lean sideways. The product then drops the height to 0.
        return ray.At(kDepth / ray.direction.z) * Vec3(1, 0, 1);
    }

    Canvas& AddBubbleAt(const Vec3& place) {
        Canvas& bubble = AddBillboard(Scene::Root(), place, "Bubble");
        AddBubble(bubble.Owner());
        return bubble;
    }

    /// Whether it is drawn over the place that it speaks for, or just beside it: within a tenth of its width.
    static bool StandsOverItsPlace(const Canvas& billboard) {
        constexpr float kBesideShare = 0.1f;
        const Region seen = ScreenBoundsOf(billboard);
        // For a label 50 pixels wide this lets its place lie up to 5 pixels outside either edge.
        const float beside = kBesideShare * seen.Size().x;
        const float x = PointOnScreen(billboard.Owner().Position())->x;
        return x >= seen.min.x - beside && x <= seen.max.x + beside;
    }

    Object& figure = Scene::Root().AddChild("Figure");
};

TEST_F(BillboardsTest, ABubbleStepsAsideFromTheFigureOnlySoFarAsItStillStandsOverWhatItSpeaksFor) {
    constexpr float kAbove = 1;
    constexpr float kBesideFigure = 1.2f;
    constexpr float kWalk = 4;
    constexpr int kSteps = 80;
    Canvas& bubble = AddBubbleAt(GroundAt(270) + kUp * kAbove);

    // The figure walks past it from its right to its left, and once it has passed, stands beside it.
    int seenAside = 0;
    int hidden = 0;
    for (int step = 0; step <= kSteps; ++step) {
        // Runs from 2 to the right, through 0 at step 40, to 2 to the left, moving 0.05 a step.
        figure.SetPosition(GroundAt(270) + kRight * (kWalk / 2 - kWalk * static_cast<float>(step) / kSteps));
        Step();
        if (!bubble.IsShown()) {
            ++hidden;
            continue;
        }
        EXPECT_FALSE(ScreenBoundsOf(bubble).Overlaps(Ui::Current().KeptClear())) << "at step " << step;
        EXPECT_TRUE(StandsOverItsPlace(bubble)) << "drifted off at step " << step;
        if (bubble.sideways == 0) continue;
        ++seenAside;
        // Its tail goes on pointing at its place, as far as the bubble's straight edge reaches.
        const float place = PointOnScreen(bubble.Owner().Position())->x;
        const float middle = ScreenBoundsOf(bubble).Center().x;
        const float tail = ScreenBoundsOf(bubble.Owner().GetAll<PointsAtPlace>().back()->Owner()).Center().x;
        EXPECT_LT(glm::abs(tail - place), glm::abs(middle - place)) << "at step " << step;
    }
    // Without these two counts the loop could pass with a bubble that never moved aside or never
    // hid, since its checks are skipped in those cases.
    EXPECT_GT(seenAside, 0) << "it stepped aside while the figure came near";
    EXPECT_GT(hidden, 0) << "it waited out of sight while the figure stood under it";

    figure.SetPosition(bubble.Owner().Position() * Vec3(1, 0, 1) - kRight * kBesideFigure);
    Step(30);
    EXPECT_TRUE(bubble.IsShown());
    const float sideways = bubble.sideways;
    Step(10);
    // Compared exactly, so that even a slow creep over the ten frames would fail.
    EXPECT_EQ(bubble.sideways, sideways) << "it holds still";
}

// The player's own "MAX" over his load, and a machine's just over it, would read as a stack of them.
TEST_F(BillboardsTest, ASignJustOverOneThatRidesOnTheFigureWaitsUntilThereIsAirBetweenThem) {
    constexpr float kOverHead = 0.5f;
    figure.SetPosition(GroundAt(270));
    Canvas& riding = AddBillboard(figure, kUp * kOverHead, "Riding");
    AddBubble(riding.Owner());
    Step(3);
    ASSERT_TRUE(riding.IsShown());
    const Region carried = ScreenBoundsOf(riding);
    // Taken from the world positions, so that `above` is the distance between the two signs'
    // places, whatever the height at which the first one rides.
    const float height = riding.Owner().Position().y - figure.Position().y;
    const struct {
        const char* where;
        float above;
        bool shown;
    } cases[] = {{"just over it", 2.2f, false}, {"well over it", 5.5f, true}};
    for (const auto& [where, above, shown] : cases) {
        Canvas& sign = AddBubbleAt(figure.Position() + kUp * (height + above));
        Step(3);
        EXPECT_EQ(sign.IsShown(), shown) << where;
        // Holds for the hidden sign as well: it waits because there is too little air between the
        // two, not because they overlap.
        EXPECT_FALSE(ScreenBoundsOf(sign).Overlaps(carried)) << where;
        sign.Owner().Destroy();
        Step();
    }
}

// Bubbles over people who stand close together, as in a line or round a table, and a sign beside them.
TEST_F(BillboardsTest, LabelsThatMeetStepApartWhileTheyCanStillStandOverTheirPlacesAndTakeTurnsOtherwise) {
    // Puts the figure well to the left of the labels, so that only the labels can get in each
    // other's way.
    figure.SetPosition(GroundAt(40));
    const struct {
        const char* what;
        std::vector<float> pixelsX;
        int leastShown;
    } cases[] = {
        {"two that need to step a little apart", {230, 320}, 2},
        {"three close together", {250, 270, 290}, 1},
        {"two on one place", {270, 270}, 1},
    };
    for (const auto& [what, pixelsX, leastShown] : cases) {
        std::vector<Canvas*> labels;
        for (const float x : pixelsX) labels.push_back(&AddBubbleAt(GroundAt(x) + kUp));
        Step(3);
        std::vector<Region> seen;
        for (const Canvas* label : labels) {
            if (!label->IsShown()) continue;
            EXPECT_TRUE(StandsOverItsPlace(*label)) << what;
            // Each label shown is held against those shown before it, which covers every pair
            // once.
            for (const Region& other : seen) EXPECT_FALSE(ScreenBoundsOf(*label).Overlaps(other)) << what;
            seen.push_back(ScreenBoundsOf(*label));
        }
        EXPECT_GE(seen.size(), static_cast<std::size_t>(leastShown)) << what;
        for (Canvas* label : labels) label->Owner().Destroy();
        Step();
    }
}

TEST_F(UiTest, ABillboardWaitsOutOfSightWhereTheScreensEdgeWouldCutItOrTheUiCoverIt) {
    constexpr float kDepth = 30;
    Camera::Current().SetShot({{0, 1.5f, -kDepth}, kNoRotation});
    const auto worldAt = [&](Vec2 pixel) {
        const Ray ray = Camera::Current().ScreenRay(pixel);
        // Keeps the height, unlike GroundAt, so the point projects back onto the very pixel asked
        // for.
        return ray.At(kDepth / ray.direction.z);
    };
    // The two buttons' middles are 200 pixels down, 80 in from either side; the screen's y runs up.
    Object& covering = AddBlankButton(screen.root, TopLeft(160, -400, 160, 160)).Owner();
    covering.Add<CoversBillboards>();
    Object& plain = AddBlankButton(screen.root, TopRight(-160, -400, 160, 160)).Owner();
    Canvas& label = AddBillboard(Scene::Root(), {}, "Label");
    AddBubble(label.Owner());

    const struct {
        const char* where;
        Vec2 pixel;
        const Object* under;
        bool shown;
    } cases[] = {
        {"in the open", middle, nullptr, true},
        {"half past the screen's right edge", {535, 480}, nullptr, false},
        {"under a button that covers billboards", {80, 760}, &covering, false},
        {"under any other button", {460, 760}, &plain, true},
        {"back in the open", middle, nullptr, true},
    };
    for (const auto& [where, pixel, under, shown] : cases) {
        label.Owner().SetPosition(worldAt(pixel));
        Step(2);
        const Region seen = ScreenBoundsOf(label);
        // Both checks look at the bounds of a label that may be hidden. Without them a case could
        // pass for a label that never came near its button.
        ASSERT_FALSE(seen.IsEmpty()) << where;
        ASSERT_TRUE(!under || seen.Overlaps(ScreenBoundsOf(*under))) << where;
        EXPECT_EQ(label.IsShown(), shown) << where;
    }
    covering.SetActive(false);
    label.Owner().SetPosition(worldAt({80, 760}));
    Step(2);
    EXPECT_TRUE(label.IsShown()) << "where a hidden button was";
}

/// Looks at what covers billboards in its late update, as a button that keeps clear of the HUD does, before the HUD
/// has settled for the frame.
class AsksEarly : public Component {
public:
    // Asks for the covered regions and drops the answer. The call alone matters, as it makes the
    // UI measure them at this point of the frame.
    void LateUpdate() override { Ui::Current().Covered(); }
};

TEST_F(UiTest, ABillboardKeepsOffACardThatComesLateInTheFrameAfterOthersMeasuredTheHud) {
    constexpr float kDepth = 30;
    Camera::Current().SetShot({{0, 1.5f, -kDepth}, kNoRotation});
    Scene::Root().AddChild("Asks early").Add<AsksEarly>();
    // A card shown by its line, as a notice's is, in a late update that runs after the one that asked.
    Object& card = AddCard(screen.root, Top(0, -400, 440, 96), palette::kNavy, 48);
    card.Add<CoversBillboards>();
    card.SetActive(false);
    Text& line = AddLabel(screen.root, Top(0, -400, 400, 80), "", 40);
    screen.root.Add<TextBacking>(line, card);
    Canvas& label = AddBillboard(Scene::Root(), {}, "Label");
    AddBubble(label.Owner());
    const Ray ray = Camera::Current().ScreenRay(Vec2(270, 760));
    label.Owner().SetPosition(ray.At(kDepth / ray.direction.z));
    Step(2);
    // The card lies on the same spot but is inactive while its line is empty, so the label may
    // show there.
    ASSERT_TRUE(label.IsShown());

    line.SetText("Soon");
    // Only one frame is given. An answer kept from the early question would still lack the card,
    // and the label would be drawn under it for that frame.
    Step();
    ASSERT_TRUE(ScreenBoundsOf(label).Overlaps(ScreenBoundsOf(card)));
    EXPECT_FALSE(label.IsShown()) << "drawn under the card that came";
}

}  // namespace
}  // namespace brumvale
