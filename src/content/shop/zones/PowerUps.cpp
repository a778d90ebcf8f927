/*
 * Builds the power-ups from one table: each row of kKinds names the texts, the members and the
 * functions that belong to one of them. For each row the loop in BuildPowerUps makes a pad on the
 * floor, a clock, an offer panel and, if the row has one, an advert. Pad and advert open the same
 * panel, whose button calls the claim function, while the grant is registered as a reward under
 * the row's code. The timers and the controller must exist before that loop, since its steps use
 * them.
 */
#include "content/shop/zones/PowerUps.h"

#include <array>
#include <fmt/format.h>

#include "content/animations/Works.h"
#include "content/kit/Show.h"
#include "content/kit/UiKit.h"
#include "content/models/Vehicles.h"
#include "content/screens/Hud.h"
#include "content/screens/PowerupsCanvas.h"
#include "content/shop/Floorplan.h"
#include "content/shop/Props.h"
#include "content/shop/Shop.h"
#include "content/shop/people/Player.h"
#include "content/shop/people/Robot.h"
#include "engine/animation/Animator.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/ui/CoversBillboards.h"
#include "engine/ui/PopIn.h"
#include "game/core/ActivityEvents.h"
#include "game/core/GameManager.h"
#include "game/floor/PlayerController.h"
#include "game/meta/UIManager.h"
#include "game/meta/powerups/PowerUpIcons.h"
#include "game/meta/powerups/PowerupsController.h"
#include "game/meta/powerups/TimerManager.h"
#include "game/meta/powerups/TriggerDetection.h"
#include "game/services/AdsHandler.h"
#include "game/staff/CleaningBotTaskManager.h"

namespace brumvale {
namespace {

using namespace ui;
using models::PowerUp;

/// All that tells one power-up from the others.
struct Kind {
    PowerUp model;
    std::string_view title;
    std::string_view promise;
    Color color;
    // This and the pointers below select a member without an object, so that the table can be
    // constant. They are applied later to the one TimerManager, UIManager, PowerupsController or
    // PowerUpIcons.
    PowerUpTimer TimerManager::*timer;
    Wired<Object> UIManager::*panel;
    void (UIManager::*open)();
    void (UIManager::*close)();
    // Called by the panel's button, whereas `grant` is called when the reward for `code` is given.
    void (PowerupsController::*claim)();
    // Must differ from row to row, as the grant is registered under it.
    RewardCode code;
    void (PowerupsController::*grant)();
    /// Null for one that is not advertised.
    Handle<Object> PowerUpIcons::*advert;

    // Made from the model that floats over the pad, so offer, clock and advert show the same thing
    // as the floor.
    Sprite Picture() const { return Sprite::Model(Shared(models::PowerUpIcon, model)); }
};

/// In the order of the floorplan's pads.
constexpr std::array<Kind, 4> kKinds{{
    {PowerUp::Skateboard, "Skateboard", "Skate around the shop", palette::kOrange, &TimerManager::skateboard,
     &UIManager::SkateboardPanel, &UIManager::EnableSkateboardPowerupPanel, &UIManager::DisableSkateboardPowerupPanel,
     &PowerupsController::EnableSkateboard, RewardCode::SkateboardPowerup, &PowerupsController::EnableSkateboardByAD,
     &PowerUpIcons::skateBoardIcon},
    {PowerUp::Hoverboard, "Hoverboard", "Glide above the floor", palette::kPurple, &TimerManager::hoverBoard,
     &UIManager::HoverBoardPanel, &UIManager::EnableHoverBoardPowerupPanel, &UIManager::DisableHoverBoardPowerupPanel,
     &PowerupsController::EnableHoverBoard, RewardCode::HoverboardPowerup, &PowerupsController::EnableHoverBoardByAd,
     &PowerUpIcons::maxSpeedIcon},
    {PowerUp::Capacity, "Strong arms", "Carry a towering stack", palette::kPink, &TimerManager::capacity,
     &UIManager::CapacityPanel, &UIManager::EnableCapacityPowerupPanel, &UIManager::DisableCapacityPowerupPanel,
     &PowerupsController::EnableCapacity, RewardCode::CapacityPowerup, &PowerupsController::EnableCapacityByAD,
     nullptr},
    {PowerUp::Robot, "Robot", "It clears donut tables", palette::kTeal, &TimerManager::robot, &UIManager::RobotPanel,
     &UIManager::EnableRobotPowerupPanel, &UIManager::DisableRobotPowerupPanel, &PowerupsController::EnableRobot,
     RewardCode::RobotPowerup, &PowerupsController::EnableRobotByAD, &PowerUpIcons::robotCleanerIcon},
}};

Object& AddPad(Object& pads, const Kind& kind, const Vec3& at, ThirdPersonController& movement) {
    Object& pad = AddVolume(pads, fmt::format("{} pad", kind.title), at, {1.4f, 1.4f});
    // Gets both functions, so the same trigger can open the panel and close it again.
    pad.Add<TriggerDetection>(kind.open, kind.close).thirdPersonController = movement;
    Show(pad, Shared(models::PowerUpPad, kind.model));
    Show(pad, Shared(models::PowerUpIcon, kind.model), kUp * 1.3f).Add<Animator>(animations::Hover());
    return pad;
}

void AddOffer(const Shop& shop, const Kind& kind, float seconds, PowerUpIcons& adverts) {
    // The seconds are the timers' own countdown, so the promise matches the clock. They are shown
    // without decimals: 90.4 reads as 90.
    const Offer offer{kind.title, kind.Picture(), kind.color,
                      fmt::format("{}\nfor <b>{:.0f} seconds</b>!", kind.promise, seconds)};
    const Modal panel = AddOfferPanel(shop, offer, kind.close);
    shop.hud.*kind.panel = panel.root;

    // Already set by BuildPowerUps, which must stay so, since the button is subscribed to it
    // below.
    const Handle<PowerupsController> controller = shop.game.powerupsController;
    StyledButton& claim = AddAdButton(panel.card, OfferButton(), "Claim");
    claim.Owner().SetName(fmt::format("Claim {}", kind.title));
    claim.onClick.Subscribe(*controller, kind.claim);
    // Captures copies, because the reward is called long after this function has returned and
    // `kind` is only a reference here.
    AdsHandler::SetReward(kind.code, [controller, grant = kind.grant] { (*controller.*grant)(); });

    // Nothing is advertised while an offer is on the screen.
    auto& activity = panel.root.Add<ActivityEvents>();
    activity.onShown.Subscribe(adverts, &PowerUpIcons::StopTimer);
    activity.onHidden.Subscribe(adverts, &PowerUpIcons::PlayTimer);
}

void AddClock(Object& tray, const Kind& kind, PowerUpTimer& timer) {
    Object& clock = AddCard(tray, Sized(270, 96), palette::kWhite, 48);
    clock.Add<PopIn>();
    // Hidden at first; the timer gets the clock below and can show it.
    clock.SetActive(false);
    // The plate is 112 across and centred 52 from the left, so it ends at 108, and the text starts
    // at 114. At 112 high it stands out 8 above and below the 96 of the card.
    AddImage(AddPlate(clock, Left(52, 0, 112, 112), kind.color.Lighter(0.55f), 56).Owner(), Stretch(8), kind.Picture());
    timer.timerObj = clock;
    timer.timerText = AddLabel(clock, Inset(114, 8, 18, 8), "", 50);
}

Object& AddAdvert(Object& tray, const Kind& kind, UIManager& hud) {
    // As wide as a clock, so the column keeps its width whichever is shown. The slot is what gets
    // switched on and off, with the smaller button inside it.
    Object& slot = AddElement(tray, Sized(270, 170));
    slot.SetActive(false);
    StyledButton& button = AddBlankButton(slot, Left(85, 0, 170, 170), kind.color.Lighter(0.55f));
    button.Owner().SetName(fmt::format("{} advert", kind.title));
    button.Owner().Add<PopIn>();
    button.onClick.Subscribe(hud, kind.open);
    AddImage(button.Owner(), Stretch(14), kind.Picture());
    AddLabel(AddPlate(button.Owner(), Top(0, 4, 130, 48), palette::kBlue, 24).Owner(), Stretch(4), "<b>FREE</b>", 34,
             palette::kWhite);
    return slot;
}

Object& AddBoard(const Player& player, Model (*model)()) {
    // Hangs on the player's object rather than on his model, so the model can be raised without
    // taking the board along.
    Object& board = Show(player.object, Shared(model));
    board.SetActive(false);
    return board;
}

PowerupsController& AddController(const Shop& shop, const Player& player, const TuningFile& tuning) {
    auto& controller = shop.game.Owner().Add<PowerupsController>();
    controller.playerObj = player.model;
    // What he carries goes up with him onto a board.
    player.carrier.playerHand->SetParent(&player.model);
    controller.SkateBoard = AddBoard(player, models::Skateboard);
    controller.HoverBoard = AddBoard(player, models::Hoverboard);
    controller._playeranimator = player.animator;
    controller.thirdPersonController = player.movement;
    controller.playerController = player.carrier;
    // Copied once, here: moveSpeed must still be the ordinary walking speed when this runs.
    controller.minSpeed = player.movement.moveSpeed;
    controller.maxSpeedSkateboard = tuning.Float("skateboard_speed", 1, 20);
    // The hoverboard's speed, despite the name of the field.
    controller.maxSpeedScooty = tuning.Float("hoverboard_speed", 1, 20);
    return controller;
}

PowerUpIcons& AddAdverts(Object& tray, Object& pads) {
    auto& adverts = tray.Add<PowerUpIcons>();
    // The pads' root is shown when its area is revealed, and that starts the adverts for the speed
    // boards and the robot.
    auto& arrival = pads.Add<ActivityEvents>().onShown;
    arrival.Subscribe(adverts, &PowerUpIcons::ActivateSkateSpeedPowerUps);
    arrival.Subscribe(adverts, &PowerUpIcons::ActivateRobotCleanerPowerUp);
    return adverts;
}

}  // namespace

void BuildPowerUps(const Shop& shop, const Player& player, const Hud& hud) {
    const TuningFile tuning = ReadTuning("staff").Table("power_ups");
    Object& pads = shop.world.AddChild("Power-up pads");
    // Pads, and whatever else is put below this object, stay away until the drive-thru area
    // reveals them.
    shop[AreaId::DriveThru].Reveals(pads);

    auto& timers = shop.game.Owner().Add<TimerManager>();
    timers.countdownTime = tuning.Float("seconds", 1);
    // Assigned from right to left, so the game manager has the controller too. AddOffer reads it
    // from there.
    timers.powerupsController = shop.game.powerupsController = AddController(shop, player, tuning);
    timers.powerupsController->cleaningBotTaskManager = BuildRobot(shop, pads, tuning.Float("robot_speed", 1, 20));

    // Held a share of the width in from the edge: on a portrait screen 180 units, on a wide one beside the left column
    // of buttons rather than under it, since a wide screen is fewer units high.
    constexpr float kShareIn = 0.15f;
    constexpr AnchorPoint kInFromTheLeft{kShareIn, 0};
    // The offset takes back the share at the reference width. If that were 1000, the offset would
    // be 180 - 150 = 30: a canvas 1000 wide puts the column at 150 + 30 = 180, one 2000 wide at
    // 300 + 30 = 330.
    Object& tray = AddColumn(hud.root, kInFromTheLeft(180 - kShareIn * Canvas::kReferenceSize.x, 270, 270, 0), 30);
    // With the pivot on its edge instead of its middle, the column keeps that edge in place as
    // clocks and adverts come and go.
    tray.Get<Rect>()->pivot.y = 0;
    tray.Add<CoversBillboards>();
    PowerUpIcons& adverts = AddAdverts(tray, pads);

    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        // One index serves both lists, so the floorplan needs a pad for each row, in the same
        // order.
        const Kind& kind = kKinds[i];
        PowerUpTimer& timer = timers.*kind.timer;
        // The timer holds its own pad as the offer it belongs to.
        timer.offerObj = AddPad(pads, kind, floorplan::kPowerUpPads[i], player.movement);
        AddClock(tray, kind, timer);
        AddOffer(shop, kind, timers.countdownTime, adverts);
        // Strong arms has no advert, and applying its null pointer would be undefined behaviour.
        if (kind.advert) adverts.*kind.advert = AddAdvert(tray, kind, shop.hud);
    }
    // Has to follow the loop, because AddClock is what fills in each timerObj. The clock of strong
    // arms is left out, as it has no advert to go with; the hoverboard goes by maxSpeed here, as
    // in its row.
    adverts.skateBoardTimer = timers.skateboard.timerObj;
    adverts.maxSpeedTimer = timers.hoverBoard.timerObj;
    adverts.robotCleanerimer = timers.robot.timerObj;
}

}  // namespace brumvale
