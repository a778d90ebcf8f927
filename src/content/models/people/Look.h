#pragma once

#include <vector>

#include "content/models/People.h"

namespace brumvale::models {

/// The colours and clothes that make one person.
struct Look {
    struct Wear {
        Model (*build)(Color);
        Color color;
    };

    Color skin;
    Color shirt;
    Color trousers;
    Color shoes;
    std::vector<Wear> onHead;
    std::vector<Wear> onBody;
    /// The build: the whole figure's size, and the breadth of the body alone.
    float stature = 1;
    float girth = 1;
};

const Look& LookOf(Role role, int variant);

}  // namespace brumvale::models
