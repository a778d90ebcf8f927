#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace brumvale {

/// One picture of the gallery: exhibits laid out in rows.
struct Sheet {
    using Exhibit = std::function<void(Object& stand)>;

    std::string name;
    int columns;
    float spacing;
    std::vector<Exhibit> exhibits;
};

std::vector<Sheet> ModelSheets();
std::vector<Sheet> PeopleSheets();

}  // namespace brumvale
