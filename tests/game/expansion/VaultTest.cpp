/*
 * Checks when the vault makes its offer and what it pays. The tests buy the shop up to an area,
 * launch it, and then either stand at the vault and go through the panel and the ad, or call
 * ShowVault directly. The vault manager and its panel belong to the running game, so Launch has to
 * come first.
 */
#include "content/shop/Floorplan.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/expansion/CurrentTask.h"
#include "game/expansion/VaultManager.h"
#include "game/meta/UIManager.h"
#include "support/GameFixture.h"

namespace brumvale {
namespace {

class Vault : public GameFixture {
protected:
    static VaultManager& TheVault() { return *Game().vaultManager; }
    static bool PanelIsOpen() { return UIManager::instance->VaultPanel->IsActive(); }
};

// The stations revealed with the next area keep their arrows, and the offer is made all the same.
TEST_F(Vault, PaysHalfOfTheNextAreaForAnAdOnceALevel) {
    BuyUpTo(AreaId::MachineB);
    Launch();
    ASSERT_TRUE(AdvanceUntil([] { return TheVault().IsShown(); }, 7));
    const int half = Game().areaForSale->remaningPrice / 2;
    EXPECT_GT(half, 0);
    EXPECT_EQ(TheVault().amountText1->GetText(), "$ " + std::to_string(half));

    // Two stays of 0.3 seconds with a walk away between them must not add up; the panel opens only
    // once the second stay has gone on for another 0.8.
    for (int stay = 0; stay < 2; ++stay) {
        StandAt(floorplan::kPlayerStart);
        StandAt(TheVault().Owner().Position());
        Advance(0.3f);
        EXPECT_FALSE(PanelIsOpen());
    }
    Advance(0.8f);
    const int money = SQLiteDatabaseManager::Money();
    Tap("Claim vault");
    WatchAd();
    EXPECT_EQ(SQLiteDatabaseManager::Money(), money + half);
    EXPECT_FALSE(PanelIsOpen() || TheVault().IsShown());

    TheVault().ShowVault();
    EXPECT_FALSE(TheVault().IsShown());
}

TEST_F(Vault, WaitsOutLowLevelsAndCheapTasks) {
    BuyUpTo(AreaId::TableB);
    Launch();
    // At level 3 a price of 19 is tried again later, 20 is dropped and 21 brings the offer. The
    // 501 after it is refused because the level has had its offer, and level 4 allows a new one.
    const struct {
        int level, price;
        bool shown, retries;
    } cases[] = {{2, 500, false, true}, {3, 19, false, true},   {3, 20, false, false},
                 {3, 21, true, false},  {3, 501, false, false}, {4, 501, true, false}};
    for (const auto& [level, price, shown, retries] : cases) {
        SCOPED_TRACE(price);
        // Drops a retry left over from an earlier call, so that IsInvoking below tells about this
        // call alone.
        TheVault().CancelInvoke(&VaultManager::ShowVault);
        Game().playerCurrentLevel = level;
        Game().areaForSale->remaningPrice = price;
        TheVault().ShowVault();
        EXPECT_EQ(TheVault().IsShown(), shown);
        EXPECT_EQ(TheVault().IsInvoking(&VaultManager::ShowVault), retries);
    }
    // Half of 501 in whole dollars.
    EXPECT_EQ(TheVault().amountText->GetText(), "$ 250");
}

}  // namespace
}  // namespace brumvale
