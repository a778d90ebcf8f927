/*
 * Takes the player to upgrade stations, chooses models for them and checks what is shown, what is
 * paid and what a restart restores. A station is looked up by its PlayerPrefKey, which is also the
 * key its chosen model is stored under. Tests choose either through the interface, with Open and
 * then Tap, or by calling Choose directly when the walk and the panel do not matter. Buttons count
 * from 1 and models from 0, so "Select 1" gives model 0, and a CurrentModel of -1 means that
 * nothing has been chosen. BuyUpTo comes before Launch, so the shop loads with its areas already
 * built.
 */
#include <set>

#include "content/MainScene.h"
#include "content/kit/Show.h"
#include "content/models/Tables.h"
#include "content/shop/Floorplan.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/SQLiteDatabaseManager.h"
#include "game/customers/QueueCounter.h"
#include "game/customers/TableManager.h"
#include "game/expansion/stations/DonutMachineManager.h"
#include "game/expansion/stations/DrivThruUpgradeManager.h"
#include "game/expansion/stations/MachineStation.h"
#include "game/expansion/stations/PackingTableStation.h"
#include "game/expansion/stations/TableStation.h"
#include "game/expansion/stations/WindowStation.h"
#include "game/expansion/stations/WorldToScreenCanvas.h"
#include "game/floor/kitchen/ProductMaker.h"
#include "game/meta/UIManager.h"
#include "support/GameFixture.h"

namespace brumvale {
namespace {

using Save = SQLiteDatabaseManager;

class Stations : public GameFixture {
protected:
    template <class Kind = UpgradeStation>
    static Kind& Station(std::string_view key) {
        for (UpgradeStation* station : All<UpgradeStation>()) {
            // Casting to a reference throws when the station is of another kind, so a wrong Kind
            // stops the test at once instead of handing on a null.
            if (station->PlayerPrefKey == key) return dynamic_cast<Kind&>(*station);
        }
        throw std::invalid_argument("no such station");
    }

    static Vec3 Beside(const UpgradeStation& station) {
        // About 2.5 units from the canvas across the floor, close enough for the station to bring
        // up its button.
        return station.worldToScreenCanvas->Owner().Position() + Vec3{-1.6f, 0, -1.9f};
    }

    static Button& FloatingButton(const UpgradeStation& station) {
        // The button is made at run time, so this may be called only after the station has created
        // it; Open asserts that first.
        return *station.worldToScreenCanvas->instantiatedButton->GetAll<Button>().at(0);
    }

    /// Walks up to the station, waits for the camera and taps its button.
    void Open(const UpgradeStation& station) {
        // Going back to the start first makes each approach a new arrival, even when he already
        // stands beside the station.
        StandAt(floorplan::kPlayerStart);
        StandAt(Beside(station));
        Advance(1.5f);
        // A failed ASSERT leaves only this helper and not the test that called it, so later
        // failures may follow from this one.
        ASSERT_TRUE(station.worldToScreenCanvas->instantiatedButton);
        Tap(FloatingButton(station));
        Advance(0.5f);
    }

    static int ShownModels(const UpgradeStation& station) {
        return static_cast<int>(std::ranges::count_if(station.models, [](auto model) { return model->IsActive(); }));
    }
};

TEST_F(Stations, TheFirstChoiceBuysTheStationOnceAndEveryChoiceSurvivesARestart) {
    BuyUpTo(AreaId::TableD);
    Launch();
    const int stars = Save::Stars();
    auto* machine = &Station<DonutMachineManager>("DonutMachine0");
    EXPECT_TRUE(machine->worldToScreenCanvas->arrow->IsActive());

    Open(*machine);
    // The third model is the special and gets no Select button until it has been taken once.
    EXPECT_FALSE(FindButton("Select 3"));
    Tap("Select 1");
    // Two choices before the first reward arrives must still earn one star, while the later choice
    // is the one that stays.
    Tap("Select 2");  // Before the reward has come.
    Advance(1);
    EXPECT_FALSE(FindButton("Select 2"));
    EXPECT_EQ(Save::Stars(), stars + 1);
    EXPECT_FALSE(machine->worldToScreenCanvas->arrow->IsActive());
    Tap("Close");
    EXPECT_FALSE(UIManager::instance->UpgradeCanvas.IsOpen());

    Restart();
    // The restart builds the scene anew, so the station has to be looked up again; the old pointer
    // belongs to the scene that is gone.
    machine = &Station<DonutMachineManager>("DonutMachine0");
    EXPECT_TRUE(machine->models[1]->IsActive());
    EXPECT_EQ(ShownModels(*machine), 1);
    EXPECT_FALSE(machine->defaultModel->IsActive());
    // The machine's capacity has to come back together with its model, both from index 1.
    EXPECT_EQ(machine->donutMakerBehaviour->donutMax, machine->donutMakingValue[1]);
    EXPECT_FALSE(machine->worldToScreenCanvas->arrow->IsActive());
    EXPECT_EQ(Save::Stars(), stars + 1);
}

TEST_F(Stations, AKillBetweenAChoiceAndItsRewardLosesNothing) {
    BuyUpTo(AreaId::DriveThru);
    Launch();
    const int stars = Save::Stars();
    const std::array keys{"SmallTable0", "DonutMachine0", "MainCounter", "DriveThruPacking", "DriveThru"};
    for (const char* key : keys) Station(key).Choose(0);
    // Long enough for the choices to be stored but too short for any reward, which the assertion
    // confirms before the restart cuts in.
    Step(2);
    ASSERT_EQ(Save::Stars(), stars);

    // The first restart has to pay the five outstanding stars, one per key. The second must find
    // them paid and add nothing, so the total is the same both times.
    for (int run = 0; run < 2; ++run) {
        Restart();
        EXPECT_EQ(Save::Stars(), stars + 5);
        for (const char* key : keys) EXPECT_FALSE(Station(key).worldToScreenCanvas->arrow->IsActive()) << key;
    }
}

TEST_F(Stations, TheFloatingButtonStaysUntilTheStationIsBoughtAndLiesUnderThePanels) {
    BuyUpTo(AreaId::TableD);
    Launch();
    UpgradeStation& table = Station("SmallTable0");
    Open(table);
    EXPECT_FALSE(FloatingButton(table).IsReachable());
    Tap("Close");
    StandAt(floorplan::kPlayerStart);
    // Closing the panel without choosing leaves the button up even after he has walked away. After
    // a choice, the same walk makes it go.
    EXPECT_TRUE(FloatingButton(table).Owner().IsActive());

    Open(table);
    Tap("Select 1");
    Advance(1);
    Tap("Close");
    StandAt(floorplan::kPlayerStart);
    EXPECT_FALSE(FloatingButton(table).Owner().IsActive());
    EXPECT_EQ(table.CurrentModel(), 0);
    // The chairs belong to the table's model, so choosing model 0 has to give them the mesh of
    // variant 0 as well.
    const Object& chair = *Station<TableStation>("SmallTable0").TableManager->Get<TableManager>()->_chairMeshes.at(0);
    EXPECT_EQ(chair.Get<MeshRenderer>()->GetMesh(), Shared(models::Chair, models::TableSet::Small, 0));
}

// The button stays up once the player has been to the station, and the camera follows him away from it.
TEST_F(Stations, TheFloatingButtonShowsWholeOnTheScreenClearOfTheHudOrNotAtAll) {
    BuyUpTo(AreaId::PizzaTableB);
    Launch();
    const UpgradeStation& table = Station("PizzaTable0");
    const Region screen{Vec2(0), Camera::Current().ViewportSize()};
    StandAt(Beside(table));
    Advance(1.5f);
    const Object& button = FloatingButton(table).Owner();
    // From the west end of the wing the table lies up to the right, where the HUD's buttons are.
    const Vec3 westEnd = Beside(table) + Vec3{-14.4f, 0, -8.1f};
    std::vector<bool> shown;
    for (const Vec3& place :
         {Beside(table), westEnd, floorplan::kShelfSpot, floorplan::kDonutCounter, floorplan::kPlayerStart}) {
        StandAt(place);
        // Gives the camera time to follow him, since the button's place on the screen depends on
        // the view.
        Advance(1.5f);
        shown.push_back(button.IsActive());
        const Region bounds = button.Get<Rect>()->ScreenBounds();
        // Clipping to the screen leaves the bounds as they are only when they lie wholly inside; a
        // button cut by the edge would come back smaller. A hidden button passes wherever it is.
        EXPECT_TRUE(!button.IsActive() || bounds.Within(screen) == bounds) << place.x << ", " << place.z;
        for (const Region& hud : Ui::Current().Covered())
            EXPECT_FALSE(button.IsActive() && hud.Overlaps(bounds)) << place.x << ", " << place.z;
    }
    EXPECT_TRUE(shown.front());
    // Without one place where the button is hidden, the loop would never have tested that it
    // disappears instead of being cut off.
    EXPECT_THAT(shown, testing::Contains(false)) << "the station is out of view from one of these";
}

TEST_F(Stations, TheSpecialCostsThreeDiamondsOnceAndFewerOpenTheShop) {
    BuyUpTo(AreaId::TableD, 0, 5);
    Launch();
    Open(Station("MainCounter"));
    EXPECT_FALSE(Game().queueCounter->ManagerAvailable);
    Tap("Special for diamonds");
    // Five diamonds less the price of three. The two left are too few for the table's special
    // further down.
    EXPECT_EQ(Save::Diamond(), 2);
    EXPECT_TRUE(Game().queueCounter->ManagerAvailable);
    Advance(1);

    Restart();
    EXPECT_TRUE(Game().queueCounter->ManagerAvailable);
    Open(Station("MainCounter"));
    EXPECT_FALSE(FindButton("Special for diamonds") || FindButton("Special for ad"));
    // Once paid for, the special can be left and taken up again through "Select 3" at no cost; the
    // balance of 2 checked later covers this switch too.
    Tap("Select 1");
    Tap("Select 3");
    EXPECT_EQ(Station("MainCounter").CurrentModel(), 2);
    Tap("Close");

    Open(Station("SmallTable0"));
    Tap("Special for diamonds");
    Advance(1);
    // With 2 diamonds against a price of 3, the tap opens the shop over the panel and the table
    // keeps its default.
    EXPECT_FALSE(FindButton("Select 1")) << "the shop covers the panel";
    EXPECT_EQ(Station("SmallTable0").CurrentModel(), -1);
    EXPECT_EQ(Save::Diamond(), 2);

    // Taken without the check, a special that cannot be paid for is neither shown nor recorded.
    Station("SmallTable0").UnlockSpecialItem(2);
    EXPECT_EQ(Station("SmallTable0").CurrentModel(), -1);
    EXPECT_FALSE(Save::LoadExtraStar(Station("SmallTable0")._upgradeTask->_unlockable->index));
    EXPECT_EQ(Save::Diamond(), 2);
}

TEST_F(Stations, EveryKindOfStationGivesItsSpecialForAnAd) {
    BuyUpTo(AreaId::PizzaTableD);
    Launch();
    for (const char* key : {"SmallTable4", "BigTable0", "SofaTable0", "MainCounter", "DonutMachine2", "PizzaMachine0",
                            "DriveThruPacking", "DriveThru"}) {
        SCOPED_TRACE(key);
        const UpgradeStation& station = Station(key);
        Open(station);
        Tap("Special for ad");
        // The tap alone grants nothing; the model and its record come only after the ad has been
        // watched.
        EXPECT_EQ(station.CurrentModel(), -1);
        WatchAd();
        EXPECT_TRUE(station.models[2]->IsActive());
        EXPECT_TRUE(Save::LoadExtraStar(station._upgradeTask->_unlockable->index));
        Tap("Close");
    }
    EXPECT_EQ(Save::Diamond(), 0);
    EXPECT_TRUE(Station<DonutMachineManager>("DonutMachine2").donutMakerBehaviour->IsLive());
    // Another station of the same kind is untouched, so the special belongs to one key and not to
    // the kind.
    EXPECT_EQ(Station("DonutMachine0").CurrentModel(), -1);
}

TEST_F(Stations, AllAreBackWhenLoadingEndsAndNoneSharesARowOrAKey) {
    BuyUpTo(AreaId::PizzaTableD);
    Launch();
    for (UpgradeStation* station : All<UpgradeStation>()) station->Choose(1);
    // Lets the rewards come in, so the star count taken next is complete and the restart has
    // nothing left to pay.
    Advance(1);
    const int stars = Save::Stars();

    Restart();
    std::set<int> indices;
    std::set<std::string> keys;
    for (const UpgradeStation* station : All<UpgradeStation>()) {
        // Checked straight after the restart with no time advanced, so the models must be in place
        // when loading ends.
        EXPECT_TRUE(station->IsBought() && station->models[1]->IsActive()) << station->PlayerPrefKey;
        // Insert reports false for a value already in the set. Stations with a common index would
        // share one purchase record, and those with a common key would overwrite each other's
        // model.
        EXPECT_TRUE(indices.insert(station->_upgradeTask->_unlockable->index).second);
        EXPECT_TRUE(keys.insert(station->PlayerPrefKey).second);
    }
    EXPECT_EQ(Save::Stars(), stars);
    EXPECT_EQ(stars, Game().levelStars.back()) << "the last target is everything there is to buy";
}

TEST_F(Stations, TheLastAreaShowsTheOvenThatIsLeftToUpgrade) {
    BuyUpTo(AreaId::PizzaMachineB, PriceOf(AreaId::PizzaTableD));
    Launch();
    const VirtualCamera& camera = *Station("PizzaMachine1").worldToScreenCanvas->nextCamera;
    // He has exactly the price of the last table, so standing here buys it, and with no area left
    // to point at the camera turns to an oven not yet upgraded.
    StandAt(floorplan::kPizzaTables.back());
    EXPECT_TRUE(AdvanceUntil([&] { return camera.Priority() == 21; }, 5));
}

TEST_F(Stations, AStoredModelThatDoesNotExistReadsAsTheDefault) {
    BuyUpTo(AreaId::DriveThru);
    const std::array keys{"SmallTable0", "DonutMachine0", "MainCounter", "DriveThru"};
    // The tests use models 0 to 2, so 7 lies beyond the list. It has to be turned down before it
    // is used as an index, leaving the default model up and the station unbought.
    for (const char* key : keys) GameConstants::SaveInt(key, 7);
    Launch();
    for (const char* key : keys) EXPECT_TRUE(Station(key).defaultModel->IsActive() && !Station(key).IsBought()) << key;
}

TEST_F(Stations, TheDriveThruGetsItsModelsBackOneAfterTheOther) {
    BuyUpTo(AreaId::DriveThru);
    GameConstants::SaveInt("DriveThruPacking", 1);
    GameConstants::SaveInt("DriveThru", 0);
    // Loads the scene directly and stops as soon as the upgrade manager exists, because the delays
    // below are counted from that moment.
    Scene::Current().Load(BuildMainScene);
    ASSERT_TRUE(AdvanceUntil([] { return DrivThruUpgradeManager::instance != nullptr; }, 5));
    const DrivThruBoxOperation& packing = First<DrivThruBoxOperation>();
    DriveThruManager& window = First<DriveThruManager>();

    // The packing table is still waiting after 2 seconds and has its capacity by 2.2.
    Advance(2);
    EXPECT_NE(packing.maxCapacity, packing.maxCapacityList[1]);
    Advance(0.2f);
    EXPECT_EQ(packing.maxCapacity, packing.maxCapacityList[1]);

    // This brings the total to 5 seconds, with the window still waiting; by 5.2 it has its turn,
    // about 3 seconds after the packing table.
    Advance(2.8f);
    EXPECT_FALSE(window.ManagerAvailable);
    // Set by hand so that the check at the end proves something: restoring the window's model has
    // to switch the seller off again.
    window.SellerAvailable = true;
    Advance(0.2f);
    EXPECT_TRUE(window.ManagerAvailable && First<WindowStation>().driveThruEmploy->IsActive());
    EXPECT_FALSE(window.SellerAvailable);
}

}  // namespace
}  // namespace brumvale
