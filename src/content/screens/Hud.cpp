#include "content/screens/Hud.h"

#include "content/kit/UiKit.h"
#include "content/shop/Shop.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/ui/CoversBillboards.h"
#include "game/core/GameManager.h"
#include "game/meta/BoosterController.h"
#include "game/meta/CollectStars.h"
#include "game/meta/LevelComplete.h"
#include "game/meta/UIManager.h"

namespace brumvale {
namespace {

using namespace ui;

// The top of the screen, from the balances down: what a gain brought, then the objective.
constexpr float kGainY = -172;
constexpr float kObjectiveY = -264;
/// Where a build's stars wait to fly: three tenths down the screen, which stays between the objective and the player's
/// head on a wide screen too, with fewer units high.
constexpr AnchorPoint kUpperMiddle{0.5f, 0.7f};

/// Returns the star that the level is written on.
Object& AddBalances(UIManager& hud, Object& root) {
    // The bar starts clear of the star, which would hide the fill's rounded end and leave a blob beside it.
    constexpr float kUnderTheStar = 78;
    Object& bar = AddCard(root, TopLeft(262, -96, 350, 84), palette::kWhite, 42);
    hud.starsFillImage = AddProgressBar(bar, Inset(kUnderTheStar, 12, 12, 12));
    hud.starsText = AddLabel(bar, Inset(kUnderTheStar, 6, 12, 6), "", 48);
    Object& star = AddIcon(root, TopLeft(92, -90, 136, 136), "⭐").Owner();
    hud.levelComplete->levelNoTextHud = AddOutlinedLabel(star, At(0, -6, 76, 70), "1", 58);

    hud.moneyText = AddPill(root, TopRight(-436, -96, 280, 84), "💵");
    // Tucked under the balance, clear of the objective below even while that pulses.
    hud.moneyGainText = AddOutlinedLabel(root, TopRight(-416, kGainY, 300, 70), "", 56, palette::kLime);
    hud.moneyGainText->Owner().SetActive(false);
    hud.diamondText = AddPill(root, TopRight(-146, -96, 220, 84), "💎");
    for (Object* balance : {&bar, &star, hud.moneyText->Owner().Parent(), hud.diamondText->Owner().Parent()})
        balance->Add<CoversBillboards>();
    return star;
}

void AddFlyingStars(const Shop& shop, Object& target) {
    Object& root = AddScreen(shop.screens, "Flying stars", order::kHud + 1).root;
    auto& stars = root.Add<CollectStars>();
    // Small, so that they do not hide the shop while they wait to fly.
    constexpr float kStarSize = 96;
    const auto addSet = [&root](std::initializer_list<Vec2> places) {
        Handles<Rect> set;
        for (const Vec2& place : places) {
            const Box box = kUpperMiddle(place.x, place.y, kStarSize, kStarSize);
            set.emplace_back(AddIcon(root, box, "⭐").Owner().Get<Rect>());
        }
        return set;
    };
    stars.stars3 = addSet({{-60, -84}, {60, -84}, {0, 6}});
    stars.stars4 = addSet({{-165, -94}, {-55, -34}, {55, -34}, {165, -94}});
    stars.targetPoint = target.Get<Rect>();
    shop.game.collectStars = stars;
}

void AddBooster(const Shop& shop, Object& root, ThirdPersonController& movement) {
    StyledButton& button = Named("Booster", AddRoundButton(root, BottomRight(-130, 160, 160, 160), "⚡"));
    button.Owner().SetActive(false);
    button.Owner().Add<CoversBillboards>();
    auto& booster = button.Owner().Add<BoosterController>();
    booster.thirdPersonController = movement;
    booster.boosterFillImage = AddProgressRing(button.Owner(), Sized(160, 160), palette::kYellow, Color{}.WithAlpha(0));
    booster.timerText = AddOutlinedLabel(button.Owner(), Bottom(20, -24, 150, 50), "", 40);
    booster.secImage = AddIcon(button.Owner(), Bottom(-76, -24, 44, 44), "⏱").Owner();
    booster.unlimitedText = AddOutlinedLabel(button.Owner(), Bottom(0, -24, 190, 50), "Unlimited", 36).Owner();
    button.onClick.Subscribe(booster, &BoosterController::OnClickBtn);
    shop.game.boosterController = booster;
}

Object& AddButtonColumn(Object& root, const Box& box) {
    Object& column = AddColumn(root, box, 26);
    column.Get<Rect>()->pivot = {0.5f, 1};
    return column;
}

}  // namespace

StyledButton& Hud::AddButton(Object& column, std::string_view emoji) {
    StyledButton& button = AddIconButton(column, Sized(120, 120), emoji);
    button.Owner().Add<CoversBillboards>();
    return button;
}

Hud BuildHud(const Shop& shop, ThirdPersonController& movement) {
    Object& root = AddScreen(shop.screens, "HUD", order::kHud).root;
    AddFlyingStars(shop, AddBalances(shop.hud, root));
    AddBooster(shop, root, movement);
    // It pulses to one and a half times its size.
    shop.hud.objectiveText = AddOutlinedLabel(root, Top(0, kObjectiveY, 680, 90), "", 56);

    Object& warning = AddCard(root, At(0, -330, 560, 100), palette::kRed, 50);
    AddLabel(warning, Stretch(16), "💵 Not enough cash", 50, palette::kWhite);
    warning.Add<PopIn>();
    warning.SetActive(false);
    shop.hud.notEnoughCashObject = warning;

    return {root, AddButtonColumn(root, TopLeft(92, -330, 120, 0)), AddButtonColumn(root, TopRight(-92, -330, 120, 0))};
}

}  // namespace brumvale
