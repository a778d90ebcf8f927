/*
 * Builds the two upgrade panels, one for the staff and one for the player, from the "staff"
 * tuning, and hands them to the HUD. `PanelBuilder` makes a hidden sheet with the panel's
 * component on its root, then adds rows downwards, filling each `UpgradeRow` with its costs and
 * the widgets the component works with. The builder is temporary: what outlives it are the scene
 * objects, the handles in the rows and the subscriptions, so no callback may refer to the builder
 * itself.
 */
#include "content/screens/DeskPanels.h"

#include "content/kit/UiKit.h"
#include "content/shop/Shop.h"
#include "content/shop/people/Player.h"
#include "engine/core/Lists.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PanelLine.h"
#include "game/floor/PlayerController.h"
#include "game/meta/UIManager.h"
#include "game/services/AdsHandler.h"
#include "game/staff/OfficeManager.h"
#include "game/staff/StaffUpgradeManager.h"

namespace brumvale {
namespace {

using namespace ui;

const Vec2 kSize{1020, 720};
constexpr float kFirstRowY = -190;
constexpr float kRowStep = 200;
const Box kBuyButton = Right(-380, 4, 264, 116);

struct RowLook {
    /// Names the row's buttons: "Hire" and "Hire by ad".
    std::string name;
    std::string_view title;
    std::string_view emoji;
};

// Pointers to the panel's own methods, so one `AddRow` serves both panel types. `requestAd`
// answers the tap on the ad button, while `reward` is what gets registered under `code`.
template <class Panel>
struct RowActions {
    void (Panel::*buy)();
    void (Panel::*requestAd)();
    RewardCode code;
    void (Panel::*reward)();
};

// Shares a fixed span among the levels: five give a step of 52, so slots 44 wide with gaps of 8.
// The returned handles are the coloured fills and not the slots, so hiding a fill leaves its empty
// track in view.
Handles<Object> AddPips(Object& plate, int count, Color color) {
    constexpr float kSpan = 260;
    const float step = kSpan / static_cast<float>(count);
    Handles<Object> pips;
    for (int i = 0; i < count; ++i) {
        Object& slot = AddPlate(plate, Left(166 + step * (i + 0.5f), -36, step - 8, 32), kTrack, 12).Owner();
        pips.emplace_back(AddPlate(slot, Stretch(), color, 12).Owner());
    }
    return pips;
}

/// Builds a panel row by row, from the top.
template <class Panel>
class PanelBuilder {
public:
    PanelBuilder(Object& screen, std::string_view title, Color ribbon)
        : color(ribbon), sheet(AddSheet(screen, title, kSize, ribbon)), panel(sheet.root.Add<Panel>()) {
        sheet.root.SetActive(false);
        // Captures the sheet's root and not `this`, because the builder is gone by the time anyone
        // can tap. Closing only hides the panel.
        sheet.close.onClick.Subscribe([&root = sheet.root] { root.SetActive(false); });
    }

    void AddRow(UpgradeRow& row, const TuningFile& tuning, const RowLook& look, const RowActions<Panel>& actions) {
        row.costs = tuning.Ints("costs");
        if (row.costs.empty()) tuning.Reject("costs", "at least one level");
        // The costs set the number of levels, so a table with values needs exactly one for each
        // cost. A table without any passes.
        if (tuning.Has("values") && tuning.Floats("values").size() != row.costs.size())
            tuning.Reject("values", "one for each cost");

        // The count goes up as the plate is placed, so rows land at -190, -390 and -590, and the
        // order of the `AddRow` calls is the order on the panel.
        Object& plate = AddPlate(sheet.card, Top(0, kFirstRowY - kRowStep * rows++, kSize.x - 50, 180)).Owner();
        AddIcon(AddPlate(plate, Left(86, 0, 136, 136), color.Lighter(0.6f), 36).Owner(), Sized(96, 96), look.emoji);
        AddLabel(plate, Left(300, 30, 260, 64), look.title, 52, palette::kInk, TextAlign::Left);
        row.levelImages = AddPips(plate, Count(row.costs), color);

        StyledButton& buy = AddBlankButton(plate, kBuyButton, palette::kGreen);
        buy.Owner().SetName(look.name);
        buy.onClick.Subscribe(panel, actions.buy);
        AddIcon(AddPlate(buy.Owner(), Left(56, 0, 80, 80), palette::kWhite, 40).Owner(), Sized(58, 58), "💵");
        Text& cost = AddOutlinedLabel(buy.Owner(), Inset(102, 14, 14, 14), "", 50);
        cost.outlineColor = LipColor(palette::kGreen).Darker(0.3f);
        row.costText = cost;
        row.upgradeButton = buy;

        StyledButton& ad = AddAdButton(plate, Right(-126, 4, 212, 116), "Free");
        ad.Owner().SetName(look.name + " by ad");
        ad.onClick.Subscribe(panel, actions.requestAd);
        row.upgradeButtonAD = ad;
        // The reward is found by its code and not through the button, so each row needs a code of
        // its own. The callback holds a handle to the panel and a copy of the method pointer, and
        // nothing of the builder or of `actions`.
        AdsHandler::SetReward(actions.code, [target = Handle(panel), reward = actions.reward] { (*target.*reward)(); });
    }

    /// `whose` starts the names of the buttons.
    void AddSpeedAndCapacity(const TuningFile& tuning, const std::string& whose, RewardCode speed,
                             RewardCode capacity) {
        // These lists are stored first, and `AddRow` then checks the length of the same values
        // through the "speed" and "capacity" tables.
        panel.speedValues = tuning.Floats("speed.values", 1, 20);
        panel.capacityValues = tuning.Ints("capacity.values", 1, 50);
        AddRow(panel.speed, tuning.Table("speed"), {whose + " speed", "Speed", "👟"},
               {&Panel::UpgradeSpeed, &Panel::UpgradeSpeedAD, speed, &Panel::UpgradeSpeedByAd});
        AddRow(panel.capacity, tuning.Table("capacity"), {whose + " capacity", "Capacity", "💪"},
               {&Panel::UpgradeCapacity, &Panel::UpgradeCapacityAD, capacity, &Panel::UpgradeCapacityByAd});
    }

    Panel& Get() const { return panel; }

private:
    Color color;
    Modal sheet;
    // Must stay declared after `sheet`: members are initialised in the order of declaration, and
    // this one is added to the sheet's root.
    Panel& panel;
    float rows = 0;
};

StaffUpgradeManager& AddHrPanel(Object& screen, const TuningFile& tuning) {
    using Hr = StaffUpgradeManager;
    PanelBuilder<Hr> builder(screen, "Employees", palette::kOrange);
    builder.AddSpeedAndCapacity(tuning, "Staff", RewardCode::StaffSpeed, RewardCode::StaffCapacity);
    // `third` is the row that differs between the panels: hiring here, profit in the office. It
    // has to be added after the other two to come out at the bottom, where the hand hint points.
    builder.AddRow(builder.Get().third, tuning.Table("hire"), {"Hire", "Hire", "👥"},
                   {&Hr::UpgradeEmployee, &Hr::UpgradeEmployeeAD, RewardCode::StaffEmployee, &Hr::UpgradeEmployeeByAd});
    return builder.Get();
}

OfficeManager& AddOfficePanel(Object& screen, const TuningFile& tuning, const Player& player) {
    using Office = OfficeManager;
    PanelBuilder<Office> builder(screen, "Your skills", palette::kPurple);
    Office& office = builder.Get();
    office.thirdPersonController = player.movement;
    office.playerController = player.carrier;
    office.profitValues = tuning.Ints("profit.values", 0, 1000);
    builder.AddSpeedAndCapacity(tuning, "Player", RewardCode::OfficeSpeed, RewardCode::OfficeCapacity);
    builder.AddRow(
        office.third, tuning.Table("profit"), {"Profit", "Profit", "💰"},
        {&Office::UpgradeProfit, &Office::UpgradeProfitAD, RewardCode::OfficeProfit, &Office::UpgradeProfitByAd});
    return office;
}

/// Taps at the third row's money button, which is in the same place on both panels.
Object& AddHandHint(Object& screen) {
    Object& hand = AddIcon(screen, Bottom(200, 80, 130, 130), "👆").Owner();
    hand.SetActive(false);
    // Rocks without end between its place and a point 14 to the left and 26 up.
    Tween::MoveLocal(hand, hand.LocalPosition() + Vec3{-14, 26, 0}, 0.4f).Loops(Tween::kEndless, Loop::Yoyo);
    return hand;
}

}  // namespace

void BuildDeskPanels(const Shop& shop, const Player& player) {
    const TuningFile tuning = ReadTuning("staff");
    Object& screen = AddScreen(shop.screens, "Desk panels", order::kPanels).root;
    UIManager& hud = shop.hud;
    hud.staffUpgradeManager = AddHrPanel(screen, tuning.Table("hr"));
    hud.officeManager = AddOfficePanel(screen, tuning.Table("office"), player);
    // The component sits on the sheet's root, so its owner is the same object that the close
    // button hides.
    hud.HR_panel = hud.staffUpgradeManager->Owner();
    hud.Office_panel = hud.officeManager->Owner();
    shop.panels.Join(*hud.HR_panel);
    shop.panels.Join(*hud.Office_panel);
    hud.hanGestureForHrandOffice = AddHandHint(screen);
}

}  // namespace brumvale
