#pragma once

#include <array>
#include <string_view>

#include "content/kit/Model.h"

/// Paint schemes and ornaments that the furniture shares.
namespace brumvale::models {

struct Finish {
    Color body;
    Color trim;
    Color top;
};

/// A finish for the default model and for each upgrade.
struct Finishes {
    std::array<Finish, 4> all;

    const Finish& operator[](int model) const { return all.at(model + 1); }
};

/// A cupboard with a kick plate and an overhanging top, which ends at `size.y`.
Model Cabinet(const Finish& finish, Vec3 size);

/// Upright stripes on all four sides of a box of `size` that stands on the origin.
Model CandyStripes(Color color, Vec3 size);
/// Two rows of checks round such a box.
Model Checks(Color color, Vec3 size);

// These are centred on the origin and face -z.
Model Bulbs(Color color, int count, float width);
Model DonutBadge(Color icing, float radius);
Model PizzaBadge(float radius);
Model NamePlate(Color plate, Color ink, std::string_view text, float height);

/// A paper cup with a straw, 0.3 high.
Model Cup(Color color);

}  // namespace brumvale::models
