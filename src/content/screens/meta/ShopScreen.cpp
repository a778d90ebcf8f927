/*
 * Builds the shop panel with two tabs, cash and gems, each with three offers that cost a watched
 * ad. Five of the six offers ask through their tab's request function and are paid later by the
 * reward set for that currency, while the first cash offer fetches its own ad and pays from its
 * own callback. Both ways end in the one PrizePanel on the panel's root. ShopManager holds the tab
 * buttons and offer lists in parallel, so the order in which they are filled matters.
 */
#include <fmt/core.h>

#include "content/screens/meta/MetaGame.h"
#include "content/screens/meta/Prizes.h"
#include "content/screens/services/InstantAdButton.h"
#include "engine/core/Lists.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/meta/ShopManager.h"
#include "game/meta/UIManager.h"
#include "game/meta/prizes/PrizePanel.h"
#include "game/services/AdsHandler.h"
#include "game/services/ads/RewardedAdButton.h"

namespace brumvale {
namespace {

using namespace ui;

struct Tab {
    std::string name;
    /// Its list in the tuning.
    std::string_view key;
    std::string_view emoji;
    Color color;
    void (*request)(int amount);
};

struct Tier {
    std::string_view name;
    /// Where its pictures are heaped.
    std::vector<Vec2> heap;
};

Object& AddOfferCard(Object& parent, const Box& box, Color color, std::string_view name, std::string_view amount) {
    Object& card = AddCard(parent, box, color.Lighter(0.8f));
    AddLabel(card, Left(375, 48, 250, 50), name, 40, palette::kSlate, TextAlign::Left);
    AddLabel(card, Left(375, -22, 250, 84), amount, 72, palette::kInk, TextAlign::Left);
    return card;
}

/// With a `payer`, a cash offer that fetches its ad when it is pressed and pays it itself; otherwise one that asks the
/// facade.
StyledButton& AddGetButton(Object& offer, const Tab& tab, int amount, PrizePanel* payer) {
    const Box place = Right(-160, -4, 270, 120);
    if (!payer) {
        StyledButton& get = AddAdButton(offer, place, "Get");
        // Copies the function pointer and the amount, since `tab` refers to an array local to
        // BuildShopScreen that is gone by the time the button is pressed.
        get.onClick.Subscribe([request = tab.request, amount] { request(amount); });
        return get;
    }
    RewardedAdButton& instant = AddInstantAdButton(offer, place, "Get");
    instant._onRewardGranted.Subscribe(*payer, [payer, amount] { payer->Pay({.money = amount}); });
    auto& get = *instant.Owner().Get<StyledButton>();
    get.onClick.Subscribe([] { AdsHandler::Track("watchad_coins_shop"); });
    return get;
}

Object& AddOffers(Object& card, const Tab& tab, const TuningFile& tuning, PrizePanel* instantPayer) {
    const Tier tiers[] = {
        {"Handful", {{0, 0}}}, {"Stack", {{-26, 16}, {26, -16}}}, {"Fortune", {{0, 32}, {-44, -22}, {44, -22}}}};
    const std::vector<int> amounts = tuning.Ints(tab.key, 1);
    // The loop below takes amounts[i] for each tier, so the list must be exactly as long as the
    // tiers: a shorter one would be read past its end.
    if (Count(amounts) != Count(tiers)) tuning.Reject(tab.key, "three amounts");

    Object& column = AddColumn(card, Top(0, -630, 820, 0), 32);
    for (int i = 0; i < Count(tiers); ++i) {
        const int amount = amounts[i];
        Object& offer = AddOfferCard(column, Sized(820, 210), tab.color, tiers[i].name, fmt::format("+{}", amount));
        // Heap offsets are taken from a centre 128 units in from the left: Stack's two icons land
        // at (102, 16) and (154, -16).
        for (const Vec2& at : tiers[i].heap) AddIcon(offer, Left(128 + at.x, at.y, 120, 120), tab.emoji);
        Named(fmt::format("{} offer {}", tab.name, i + 1),
              AddGetButton(offer, tab, amount, i == 0 ? instantPayer : nullptr));
    }
    return column;
}

void AddTabButtons(ShopManager& manager, Object& card, const Tab& tab, float x) {
    const std::string caption = fmt::format("{} {}", tab.emoji, tab.name);
    const Box place = Top(x, -180, 396, 124);
    StyledButton& selected = Named(tab.name, AddButton(card, place, caption, tab.color));
    StyledButton& plain = Named(tab.name, AddButton(card, place, caption, palette::kSteel));
    // Two buttons share one place, caption and name, one for each state. Each tab appends
    // selected, then plain, so `buttons` runs Cash selected, Cash plain, Gems selected, Gems
    // plain, while the two lists below get one entry per tab.
    manager.buttons.insert(manager.buttons.end(), {selected, plain});
    manager.selectedButtons.emplace_back(selected.Owner());
    manager.notSelectedButtons.emplace_back(plain.Owner());
}

}  // namespace

void BuildShopScreen(const Shop& shop, const Hud& hud, const TuningFile& tuning) {
    // In front of the panels that send the player here.
    const Panel panel = AddPanel(shop, "Shop", {920, 1080}, palette::kGreen, order::kPanels + 50);
    Object& card = panel.modal.card;
    auto& manager = panel.screen.root.Add<ShopManager>();
    shop.hud.shopManager = manager;

    auto& payer = panel.screen.root.Add<PrizePanel>();
    const Tab tabs[] = {{"Cash", "shop.cash", "💵", palette::kGreen, &ShopManager::GiveCoins},
                        {"Gems", "shop.gems", "💎", palette::kPurple, &ShopManager::GiveDiamonds}};
    for (const Tab& tab : tabs) {
        // Read before this tab's list is appended, so it is true for Cash alone. Cash goes to x
        // -212 and gets the payer; Gems goes to 212 with none.
        const bool first = manager.panels.empty();
        AddTabButtons(manager, card, tab, first ? -212 : 212);
        manager.panels.emplace_back(AddOffers(card, tab, tuning, first ? &payer : nullptr));
    }
    AddPrizeEffects(payer, panel.screen.root);
    // The amount is read from the facade when the reward is paid, not when the screen is built, so
    // one reward serves offers of different sizes.
    AdsHandler::SetReward(RewardCode::ShopCoins,
                          [payer = Handle(payer)] { payer->Pay({.money = AdsHandler::Instance->coinsToAdd}); });
    AdsHandler::SetReward(RewardCode::ShopDiamonds,
                          [payer = Handle(payer)] { payer->Pay({.diamonds = AdsHandler::Instance->diamondsToAdd}); });

    panel.modal.close.onClick.Subscribe(manager, &ShopManager::CloseShop);
    AddHudButton(shop[AreaId::TableC], hud.left, "Shop", "🛒").onClick.Subscribe(manager, &ShopManager::OpenShop);
}

}  // namespace brumvale
