#pragma once

#include "content/kit/Model.h"

/// What is worn over a shirt, measured from the floor under a person who faces +z.
namespace brumvale::models::outfits {

/// The shirt itself.
Model Torso(Color color);

Model Stripes(Color color);
Model Skirt(Color color);
Model Apron(Color color);
Model Buttons(Color color);
Model Scarf(Color color);
Model Tie(Color color);
Model BowTie(Color color);
Model Star(Color color);
Model Hood(Color color);
Model Cape(Color color);
Model Backpack(Color color);
Model DeliveryBox(Color color);

}  // namespace brumvale::models::outfits
