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
};

const Look& LookOf(Role role, int variant);

}  // namespace brumvale::models
