#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"
#include "game/core/CanvasPanel.h"

namespace brumvale {

class CounterManager;
class Image;
class LevelComplete;
class OfficeManager;
class ShopManager;
class StaffUpgradeManager;
class Text;
class Tween;

/// The HUD: the balances, the objective line and the way to the panels. Its star refresh is where the level rises.
class UIManager : public Component {
public:
    static inline Handle<UIManager> instance;

    static std::string ConvertDollars(int amount);

    void UpdateMoney();
    void UpdateDiamond();
    void UpdateStars();

    /// Shows a line for a few seconds. An empty one stands for the next step of the first sale.
    void ShowObjectiveText(std::string_view text);
    void HideObjectiveText();

    // The panels of the power-up canvas. One is open at a time.
    void EnableSkateboardPowerupPanel() { SetPanel(*SkateboardPanel, true); }
    void DisableSkateboardPowerupPanel() { SetPanel(*SkateboardPanel, false); }
    void EnableHoverBoardPowerupPanel() { SetPanel(*HoverBoardPanel, true); }
    void DisableHoverBoardPowerupPanel() { SetPanel(*HoverBoardPanel, false); }
    void EnableCapacityPowerupPanel() { SetPanel(*CapacityPanel, true); }
    void DisableCapacityPowerupPanel() { SetPanel(*CapacityPanel, false); }
    void EnableRobotPowerupPanel() { SetPanel(*RobotPanel, true); }
    void DisableRobotPowerupPanel() { SetPanel(*RobotPanel, false); }
    void EnableVaultPanel() { SetPanel(*VaultPanel, true); }
    void DisableVaultPanel() { SetPanel(*VaultPanel, false); }
    void EnableBoosterPanel() { SetPanel(*BoosterPanel, true); }
    void DisableBoosterPanel();

    void ShowUpgradePanel() { UpgradeCanvas.SetOpen(true); }
    void HideUpgradePanel() { UpgradeCanvas.SetOpen(false); }

    /// Restores the upgrades bought at the HR desk and the office.
    void InitHrAndOffice();

    Wired<Text> moneyText;
    /// Pops up by the money for a moment to tell what came in, such as "+3.1K". Optional.
    Handle<Text> moneyGainText;
    Wired<Text> diamondText;
    Wired<Text> starsText;
    Wired<Image> starsFillImage;
    Wired<Text> objectiveText;

    /// The touch controls.
    Wired<Object> cf2Canvas;
    Wired<Object> exitCanvas;
    Wired<Object> rateUsButton;
    Wired<Object> notEnoughCashObject;

    Wired<LevelComplete> levelComplete;
    Wired<ShopManager> shopManager;

    Wired<StaffUpgradeManager> staffUpgradeManager;
    Wired<OfficeManager> officeManager;
    Wired<Object> HR_panel;
    Wired<Object> Office_panel;
    /// Points at an upgrade that is free.
    Wired<Object> hanGestureForHrandOffice;

    CanvasPanel PowerupsCanvas;
    Wired<Object> SkateboardPanel;
    Wired<Object> HoverBoardPanel;
    Wired<Object> CapacityPanel;
    Wired<Object> RobotPanel;
    Wired<Object> VaultPanel;
    Wired<Object> BoosterPanel;

    /// Under the HUD. The stations' floating buttons are made on it.
    Wired<Object> PowerupsTimerCanvas;
    /// The canvas of the stations' panels.
    CanvasPanel UpgradeCanvas;
    Handle<Object> MainCounter;
    Handle<Object> DrivThruPacking;
    Handle<Object> DrivThruDelivery;
    Wired<CounterManager> counterManager;

private:
    void Awake() override { instance = this; }
    void Start() override;

    void LevelUp();
    void SetPanel(Object& panel, bool open);
    Routine InitStaff();
    Routine InitOffice();

    void HideMoneyGain();

    Handle<Tween> objectiveTween;
    Handle<Tween> moneyRoll;
    /// What the money text shows, or rolls up to; below 0 before the first refresh.
    int shownMoney = -1;
};

}  // namespace brumvale
