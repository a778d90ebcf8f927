#pragma once

#include <vector>

#include "content/models/Tables.h"
#include "content/shop/AreaId.h"
#include "engine/scene/Object.h"

namespace brumvale {

class TableManager;
struct Shop;

/// A table with its chairs, trash and tips.
struct DiningTable {
    /// The area that furnishes it. The level-2 table comes with the back office.
    AreaId area;
    models::TableSet set;
    /// At the middle of the table.
    Object& object;
    /// The default model, which its station swaps. For the level-2 table it is the plain base, which stays.
    Object& model;
    /// The objects that show the chairs, each facing +z. Their meshes go with the model.
    Handles<Object> chairs;
    /// On an object of its own. That of the level-2 table is inactive, for its station to activate.
    TableManager& manager;
};

/// The tables of both wings, in the order they are built.
std::vector<DiningTable> BuildDiningTables(const Shop& shop);

}  // namespace brumvale
