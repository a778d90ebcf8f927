#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace brumvale {

class Button;
class DeliveryGuyController;
class MoneyStockPile;
class NpcController;
class PickArea;
class PurchaseAreaBehaviour;
class TableManager;
class ToiletRolls;
class TrashBinBehavior;
class WorldToScreenCanvas;

/// What the bot and the watchers can see of the loaded scene. Looking changes nothing.
struct ShopView {
    ShopView();

    /// The first `T` of the scene. It searches the whole scene, so keep what it returns.
    template <class T>
    static T& Find() {
        return *Scene::Root().GetAll<T>().at(0);
    }

    bool IsLoading() const { return loadingScreen->IsActive(); }
    /// What the loading screen says if it refused the save, or nothing.
    std::string RefusedSave() const;
    int Built() const;
    int Buildable() const;

    /// Each is null when there is none.
    PurchaseAreaBehaviour* AreaOnSale() const;
    NpcController* Caller() const;
    NpcController* HungryVlogger() const;
    TableManager* TableWithSleeper() const;
    DeliveryGuyController* WaitingRider() const;
    Object* NappingEmployee() const;
    Button* ReachableButton(std::string_view name) const;

    /// What a pile would pay now.
    static int Worth(const MoneyStockPile& pile);
    int MoneyOnPiles() const;

    Handle<Object> loadingScreen;
    /// In the order of the chain.
    std::vector<PurchaseAreaBehaviour*> areas;
    std::vector<WorldToScreenCanvas*> stations;
    std::vector<MoneyStockPile*> piles;
    std::vector<TableManager*> tables;
    std::vector<PickArea*> machines;
    std::vector<TrashBinBehavior*> bins;
    ToiletRolls* dispenser;
    Handles<Button> buttons;
};

}  // namespace brumvale
