/*
 * Builds the whole scene in one pass of calls, from the save file to the meta-game. BeginShop
 * makes the Shop record that the later builders share, and some of them return parts, such as the
 * player, the hud or the kitchen, that others receive as arguments. Those arguments fix part of
 * the order. The rest may run through the shared Shop, where the compiler can't notice a call that
 * has moved, so keep the sequence as it is.
 */
#include "content/MainScene.h"

#include "content/screens/DeskPanels.h"
#include "content/screens/Hud.h"
#include "content/screens/LevelCompletePanel.h"
#include "content/screens/Loading.h"
#include "content/screens/PowerupsCanvas.h"
#include "content/screens/SettingsPanel.h"
#include "content/screens/meta/MetaGame.h"
#include "content/screens/services/Services.h"
#include "content/shop/Chain.h"
#include "content/shop/Guidance.h"
#include "content/shop/SavedKeys.h"
#include "content/shop/Shop.h"
#include "content/shop/SoundPlayer.h"
#include "content/shop/people/Customers.h"
#include "content/shop/people/Employees.h"
#include "content/shop/people/Player.h"
#include "content/shop/people/Rider.h"
#include "content/shop/premises/Premises.h"
#include "content/shop/stations/Stations.h"
#include "content/shop/zones/BackOffice.h"
#include "content/shop/zones/Counters.h"
#include "content/shop/zones/Desks.h"
#include "content/shop/zones/DiningTables.h"
#include "content/shop/zones/Kitchen.h"
#include "content/shop/zones/Mascot.h"
#include "content/shop/zones/PizzaDeal.h"
#include "content/shop/zones/PowerUps.h"
#include "content/shop/zones/SkinRoom.h"
#include "content/shop/zones/TakeAway.h"
#include "content/shop/zones/Toilets.h"
#include "content/shop/zones/Vault.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/PanelLine.h"
#include "game/core/GameManager.h"
#include "game/core/OldPreferences.h"
#include "game/expansion/BuiltStars.h"
#include "game/meta/UIManager.h"
#include "game/meta/guidance/Tutorial.h"

namespace brumvale {
namespace {

/// The hubs, with nothing linked to them yet.
Shop BeginShop(Object& root) {
    TuningFile tuning = ReadTuning("shop");
    // The check takes both tuning files, but only the "shop" one is kept and moves into the Shop
    // below.
    CheckSavedKeys(tuning, ReadTuning("stations"));
    Object& world = root.AddChild("Everything");
    // Switched off while still empty, so the screens, hub and tutorial below are added to an
    // inactive parent.
    world.SetActive(false);
    Object& screens = world.AddChild("Screens");
    auto& game = world.AddChild("Hub").Add<GameManager>();
    game.tutorial = world.AddChild("Tutorial").Add<Tutorial>();
    game.builtStars = StarsOfWhatIsBuilt;
    // Braces evaluate their entries from left to right and in the order of Shop's fields, so a new
    // field needs its entry at the same position.
    return {root,
            world,
            screens,
            game,
            screens.Add<UIManager>(),
            screens.Add<PanelLine>(),
            *game.tutorial,
            BuildSoundPlayer(root),
            std::move(tuning),
            {}};
}

}  // namespace

void BuildMainScene(Object& root) {
    // Before anything reads a key.
    SaveFile& save = SaveFile::Current();
    // The folder passed on is the one that holds the save file.
    ImportOldPreferences(save, save.Path().parent_path());

    // First, so that the services are awake before anything asks for them.
    BuildServices(root);

    Shop shop = BeginShop(root);
    // The values that builders return are locals and end with this function, so a builder that
    // keeps one for longer has to copy it.
    const Player player = BuildPlayer(shop);
    Object& mainGate = BuildChain(shop);
    ReadLevels(shop);

    // The screens that the zones build on.
    BuildLoadingScreen(shop, mainGate);
    BuildLevelCompletePanel(shop);
    const Hud hud = BuildHud(shop, player.movement);
    BuildSettingsPanel(shop, hud);
    BuildPowerupsCanvas(shop);

    // The two wings.
    const Kitchen kitchen = BuildKitchen(shop);
    const DonutCounter donutCounter = BuildDonutCounter(shop);
    BuildPizzaCounter(shop);
    const std::vector<DiningTable> tables = BuildDiningTables(shop);
    BuildCustomers(shop);
    BuildGuidance(shop, player, kitchen, hud);

    // The premises.
    BuildPremises(shop);
    BuildPizzaDeal(shop, player);
    BuildBackOffice(shop, player);

    // More ways to be served.
    BuildTakeAway(shop);
    BuildToilets(shop);
    BuildRider(shop);
    BuildSkinRoom(shop, player, hud);

    // Stations and the drive-thru.
    BuildStations(shop, kitchen, donutCounter, tables, BuildDriveThru(shop));
    BuildVault(shop);

    // Staff and power-ups.
    BuildEmployees(shop, kitchen);
    BuildDesks(shop);
    BuildDeskPanels(shop, player);
    BuildPowerUps(shop, player, hud);

    // The meta-game.
    BuildMetaGame(shop, hud);
    BuildMascot(shop);
}

}  // namespace brumvale
