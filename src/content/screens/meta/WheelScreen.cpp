/*
 * Builds the prize wheel: a rim of lights, a disc of coloured segments, a pointer, and a second
 * modal for the winnings. The prizes are read first, since the disc draws an icon and an amount
 * for each segment from the same list that WheelManager keeps. A press on Spin goes to
 * WheelManager::Spin, and the SpinWheel ad reward calls StartSpin. The winnings modal is handed to
 * the manager, and both of its buttons close it through CloseRewardPnl.
 */
#include "content/animations/Keys.h"
#include "content/screens/meta/MetaGame.h"
#include "content/screens/meta/Prizes.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ReadsUpright.h"
#include "game/core/GameManager.h"
#include "game/meta/prizes/WheelManager.h"
#include "game/meta/prizes/WheelSpinner.h"
#include "game/services/AdsHandler.h"

namespace brumvale {
namespace {

using namespace ui;
using namespace palette;

constexpr Color kSegmentColors[WheelSpinner::kSegments] = {kPink, kNavy, kOrange, kPurple, kGold, kBerry, kTeal, kBlue};

/// An element as large as its parent, turned clockwise.
Object& AddSpoke(Object& parent, float degrees) {
    Object& spoke = AddElement(parent);
    // Positive angles about z turn anticlockwise, hence the minus sign.
    spoke.SetLocalRotation(Euler(0, 0, -degrees));
    return spoke;
}

/// The dough round the wheel, with a chasing ring of lights.
void AddRim(Object& frame) {
    constexpr int kLights = 16;
    AddImage(frame, Inset(0, 14, 0, -14), Sprite::Circle(), LipColor(kDough));
    AddImage(frame, Stretch(), Sprite::Circle(), kDough);
    for (int i = 0; i < kLights; ++i) {
        // Sixteen lights stand 22.5 degrees apart, so light 4 sits at 90. An even count keeps the
        // colours alternating where light 15 meets light 0.
        Object& spoke = AddSpoke(frame, 360.0f * static_cast<float>(i) / kLights);
        AddImage(spoke, Top(0, -24, 26, 26), Sprite::Circle(), i % 2 ? kWhite : kYellow)
            .Owner()
            .SetName(i % 2 ? "Odd" : "Even");
    }
    // The clip finds the lights by the names given above and swings the two groups in opposite
    // phase, so a light under another name would stay still.
    frame.Add<Animator>(Clip::Looping(0.9f)
                            .Scale("Odd", animations::Swing(0.9f, Vec3(0.6f), Vec3(1.2f)))
                            .Scale("Even", animations::Swing(0.9f, Vec3(1.2f), Vec3(0.6f))));
}

WheelSpinner& AddWheel(Object& card, const std::vector<Prize>& prizes) {
    Object& frame = AddElement(card, Top(0, -560, 820, 820));
    AddRim(frame);
    Object& wheel = AddImage(frame, Stretch(46), Sprite::Circle()).Owner();
    for (int i = 0; i < WheelSpinner::kSegments; ++i) {
        // The half step puts the spoke on the middle of its segment: segment 0 is centred half a
        // segment clockwise of the top, and its edge lies at the top.
        Object& spoke = AddSpoke(wheel, (static_cast<float>(i) + 0.5f) * WheelSpinner::kSegmentDegrees);
        AddImage(spoke, Stretch(8), Sprite::Wedge(WheelSpinner::kSegmentDegrees - 0.8f), kSegmentColors[i]);
        AddIcon(spoke, Top(0, -92, 108, 108), EmojiOf(prizes[i]));
        AddOutlinedLabel(spoke, Top(0, -180, 140, 60), std::to_string(prizes[i].ShownAmount()), 52)
            .Owner()
            .Add<ReadsUpright>();
    }
    AddIcon(AddImage(frame, Sized(170, 170), Sprite::Circle()).Owner(), Stretch(18), "🍩");

    Object& pointer = AddImage(frame, Top(0, -26, 112, 124), Sprite::Triangle()).Owner();
    AddImage(pointer, At(0, -8, 80, 88), Sprite::Triangle(), kRed);
    // The half turn also carries the child, so its offset of 8 units down in the pointer's own
    // frame shows as 8 up on the screen.
    pointer.SetLocalRotation(Euler(0, 0, 180));
    // Sits on the disc, which holds the spokes. The rim, hub and pointer are children of the
    // frame, so turning the disc leaves them where they are.
    return wheel.Add<WheelSpinner>();
}

// The pay-out's bills fly out from behind the card, so that the prize can be read at once.
void AddRewardPanel(WheelManager& manager) {
    const Modal modal = AddModal(manager.Owner(), "You Won!", {760, 860}, kOrange);
    manager.rewardPnl = modal.root;
    manager.rewardIcon = AddShowpiece(modal.card, Top(0, -300, 260, 260), "💵");
    manager.rewardSprite = {Sprite::Emoji("💵"), Sprite::Emoji("💎")};
    manager.rewardTxt = AddLabel(modal.card, At(0, -130, 600, 140), "", 128);
    Named("Collect", AddButton(modal.card, Bottom(0, 120, 440, 136), "Collect"))
        .onClick.Subscribe(manager, &WheelManager::CloseRewardPnl);
    modal.close.onClick.Subscribe(manager, &WheelManager::CloseRewardPnl);
    AddPrizeEffectsBehind(manager, modal.card);
}

}  // namespace

void BuildWheelScreen(const Shop& shop, const Hud& hud, const TuningFile& tuning) {
    const Panel panel = AddPanel(shop, "Lucky Wheel", {940, 1240}, kPurple);
    Object& root = panel.screen.root;
    auto& manager = root.Add<WheelManager>();
    shop.game.wheelManager = manager;
    manager.prizes = ReadPrizes(tuning, "wheel", WheelSpinner::kSegments);
    manager.spinWheel = panel.modal.root;
    manager.wheel = AddWheel(panel.modal.card, manager.prizes);
    manager.spinButton = Named("Spin", AddAdButton(panel.modal.card, Bottom(0, 130, 500, 150), "Spin"));
    AddRewardPanel(manager);

    manager.spinButton->onClick.Subscribe(manager, &WheelManager::Spin);
    AdsHandler::SetReward(RewardCode::SpinWheel, [] { WheelManager::instance->StartSpin(); });
    // `root` is a reference, so the capture refers to the panel's object itself and not to a local
    // of this function.
    panel.modal.close.onClick.Subscribe([&root] { root.SetActive(false); });
    AddHudButton(shop[AreaId::HrDesk], hud.left, "Wheel", "🎡").onClick.Subscribe(manager, &WheelManager::OpenSpinWheel);
}

}  // namespace brumvale
