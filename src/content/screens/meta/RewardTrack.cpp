/*
 * Builds the delivery event: a scrolling road with a prize at every stop, a motorcycle that drives
 * along it, and the HUD icon that opens it. Heights along the road come from HeightOf, which keeps
 * the stops and the motorcycle in line with each other. DeliveryRewards owns the state and
 * receives the prizes, ticks, animator and buttons built here. The icon stays hidden until the
 * drive-thru's task event activates the delivery event. The reward for a watched ad comes back
 * through AdsHandler.
 */
#include <fmt/core.h>

#include "content/animations/Keys.h"
#include "content/screens/meta/MetaGame.h"
#include "content/screens/meta/Prizes.h"
#include "engine/animation/Animator.h"
#include "game/core/AnimParams.h"
#include "game/expansion/CurrentTask.h"
#include "game/meta/prizes/DeliveryRewards.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

using namespace ui;
using namespace palette;

const Vec2 kWindow{840, 1060};
constexpr float kRoadWidth = 210;
constexpr float kStartLine = 250;

/// Above the bottom of the road.
float HeightOf(int step) {
    // Step 0 is the start line at 250, where the motorcycle waits; stops begin at step 1.
    return kStartLine + DeliveryRewards::kStepLength * static_cast<float>(step);
}

void AddChequeredLine(Object& land, float y) {
    constexpr int kAcross = 7;
    constexpr float kSquare = kRoadWidth / kAcross;
    // Two rows of seven squares, each 30 wide, with columns running from -3 to 3. Seven is odd, so
    // colouring by i alone also alternates between the rows: square 0 is white and square 7, right
    // above it, is dark.
    for (int i = 0; i < 2 * kAcross; ++i) {
        const int column = i % kAcross - kAcross / 2;
        const Box square =
            Bottom(kSquare * static_cast<float>(column), y + (i < kAcross ? 0 : kSquare), kSquare, kSquare);
        AddImage(land, square, Sprite{}, i % 2 ? kInk : kWhite);
    }
}

void AddRoad(Object& land) {
    const float finish = HeightOf(DeliveryRewards::kSteps) + 130;
    const float end = finish + 260;
    AddImage(land, Bottom(0, end / 2, kRoadWidth + 30, end), Sprite{}, kCream);
    // The cream strip beneath is 30 wider, which leaves an edge of 15 on either side of the road.
    AddImage(land, Bottom(0, end / 2, kRoadWidth, end), Sprite{}, kSlate);
    // Dashes of 54 repeat every 108, so gap and dash are equally long. They stop short of the
    // finish to keep the chequered line clear.
    for (float y = 238; y < finish - 60; y += 108) AddPlate(land, Bottom(0, y, 12, 54), kWhite.WithAlpha(0.8f), 6);
    AddChequeredLine(land, 100);
    AddChequeredLine(land, finish);
    AddShowpiece(land, Bottom(0, end + 100, 300, 300), "🏡");
}

/// Returns its tick.
Object& AddStop(Object& land, int step, const Prize& prize) {
    constexpr std::string_view kScenery[] = {"🏠", "🌳", "⛲", "🌲", "🏡"};
    // Odd stops stand on the right and even ones on the left, with the scenery on the opposite
    // side of the road.
    const float side = step % 2 ? 1 : -1;
    const float y = HeightOf(step);
    // The scenery repeats every five steps; step 7 gets entry 2, the fountain.
    AddIcon(land, Bottom(-side * 270, y, 150, 150), kScenery[step % std::size(kScenery)]);
    AddIcon(land, Bottom(-side * 350, y - 130, 56, 56), step % 3 ? "🌼" : "🌷");
    AddImage(land, Bottom(side * 150, y, 70, 40), Sprite{}, kCream);

    Object& card = AddCard(land, Bottom(side * 275, y, 220, 230), step == DeliveryRewards::kSteps ? kYellow : kWhite);
    AddIcon(card, At(0, 36, 120, 120), EmojiOf(prize));
    AddLabel(card, At(0, -66, 190, 64), prize.skateboard ? "Ride!" : std::to_string(prize.ShownAmount()), 56);
    AddOutlinedLabel(AddImage(card, TopLeft(14, -10, 62, 62), Sprite::Circle(), kOrange).Owner(), Stretch(6),
                     std::to_string(step), 38);

    // Added last and stretched over the card, so that it tints the whole prize once it is shown.
    Object& tick = AddPlate(card, Stretch(), kMint.WithAlpha(0.65f), 40).Owner();
    AddIcon(tick, TopRight(-18, -14, 84, 84), "✅");
    tick.Add<PopIn>(1.6f);
    return tick;
}

void AddMotorcycle(DeliveryRewards& track, Object& land) {
    Object& rider = AddElement(land, Bottom(0, kStartLine, 190, 190), "Motorcycle");
    AnimatorController stops;
    stops.Fade(DeliveryRewards::kDriveSeconds);
    // Each step is a still pose, and the fade between two poses is what makes the motorcycle
    // drive. Offsets are taken from the start line because the rider already stands there, so step
    // 0 is an offset of zero. The loop includes 0 for the state before the first delivery.
    for (int step = 0; step <= DeliveryRewards::kSteps; ++step) {
        stops.Play(Clip::Once(1).Move("", animations::Still({0, HeightOf(step) - kStartLine, 0})),
                   {{AnimParams::StepNum, step}});
    }
    track.motorcycle = rider.Add<Animator>(stops.Share());

    Object& smoke = AddElement(rider, Bottom(0, 10, 0, 0), "Smoke");
    Clip puffs = Clip::Looping(0.9f);
    for (int i = 0; i < 3; ++i) {
        const std::string joint = fmt::format("Puff {}", i);
        // The puffs start at 0, 0.2 and 0.4 seconds and last 0.48 each, so the third is gone at
        // 0.88, just inside the 0.9 second loop.
        const float at = 0.2f * static_cast<float>(i);
        AddImage(smoke, Sized(100, 100), Sprite::Circle().Blurred(10), kSilver).Owner().SetName(joint);
        puffs.Move(joint, {{at, {}}, {at + 0.48f, {30 * (i - 1), -110, 0}}}, Clip::Curve::Linear)
            .Scale(joint, {{at, {}}, {at + 0.2f, Vec3(1)}, {at + 0.48f, {}}}, Clip::Curve::Linear);
    }
    smoke.Add<Animator>(std::move(puffs));
    // The smoke is off until the track turns it on.
    smoke.SetActive(false);
    track.smoke = smoke;

    Object& badge = AddCard(rider, Stretch(6), kWhite, Sprite::kFullyRound);
    AddIcon(badge, Stretch(20), "🛵")
        .Owner()
        .Add<Animator>(Clip::Looping(0.3f).Move("", animations::Swing(0.3f, {}, {0, 5, 0})));
}

}  // namespace

DeliveryRewards& BuildRewardTrack(const Shop& shop, const Hud& hud, const TuningFile& tuning) {
    const Panel panel = AddPanel(shop, "Delivery Run", {920, 1500}, kOrange);
    Object& root = panel.screen.root;
    Object& card = panel.modal.card;
    // The component has an object of its own outside the panel, so closing the panel, which
    // deactivates the root, leaves the event active.
    auto& track = shop.screens.AddChild("Delivery event").Add<DeliveryRewards>();
    // Exactly one prize per step is required, because stop N takes prizes[N - 1] below.
    track.prizes = ReadPrizes(tuning, "track", DeliveryRewards::kSteps);
    AddLabel(card, Top(0, -125, 800, 60), "A prize waits at every stop!", 46, kSlate);

    const Box window = Top(0, -710, kWindow.x, kWindow.y);
    const ScrollList list = AddScrollList(card, window, 0);
    track.content = list.view;
    // One window height plus one step length per step, so there is still road to fill the window
    // when the last stop is in view.
    const float length = kWindow.y + DeliveryRewards::kSteps * DeliveryRewards::kStepLength;
    Object& land = AddImage(list.content, Sized(kWindow.x, length), Sprite{}, kLime).Owner();
    AddRoad(land);
    for (int step = 1; step <= DeliveryRewards::kSteps; ++step)
        track.tick.emplace_back(AddStop(land, step, track.prizes[step - 1]));
    // Built after the road and the stops so that the rider is drawn over them.
    AddMotorcycle(track, land);
    // A frame 12 larger than the window on each side, added after the list to cover its edges.
    AddImage(card, {window.position, window.size + 24.0f, window.anchors}, Sprite::RoundedBox(36).Outlined(20), kPeach);

    track.freeRewardBtn = Named("Deliver", AddAdButton(card, Bottom(0, 126, 520, 146), "Deliver"));
    track.freeRewardBtn->onClick.Subscribe(track, &DeliveryRewards::FreeReward);
    // Nothing is captured here; the reward finds the track through its static instance when it is
    // called.
    AdsHandler::SetReward(RewardCode::DeliveryReward, [] { DeliveryRewards::instance->GetReward(); });
    AddPrizeEffects(track, root);
    panel.modal.close.onClick.Subscribe([&root] { root.SetActive(false); });

    StyledButton& icon = Named("Delivery", Hud::AddButton(hud.left, "🛵"));
    icon.Owner().Add<PopIn>(0.2f);
    // Hidden at first, since the event is not available until the subscription on the drive-thru's
    // task below has fired.
    icon.Owner().SetActive(false);
    track.deliveryIcon = icon.Owner();
    track.timeTxt = AddOutlinedLabel(icon.Owner(), Bottom(0, -8, 140, 44), "", 36);
    track.panel = root;
    icon.onClick.Subscribe(track, &DeliveryRewards::OpenDeliveryPanel);
    shop[AreaId::DriveThru].task.myEvent.Subscribe(track, &DeliveryRewards::ActivateDeliveryEvent);
    return track;
}

}  // namespace brumvale
