#pragma once

#include "content/kit/Model.h"

/// Hair, hats and what sits on a face, about the centre of a head that looks along +z. Everything is worn pushed
/// back, because the camera looks from above and would otherwise never see a face.
namespace brumvale::models::headwear {

inline constexpr float kHeadRadius = 0.52f;
/// Round the head and what hugs it: at the size a head is seen, more sides show only as more triangles to draw.
inline constexpr int kSides = 12;

/// Lays `feature`, drawn about the origin and facing -z, on the head. The angles count from the middle of the face.
Model& Stick(Model& head, const Model& feature, float yaw, float elevation, float lift = 0);

Model Cropped(Color color);
Model Fringe(Color color);
Model Quiff(Color color);
Model Bob(Color color);
Model Bun(Color color);
Model Pigtails(Color color);
Model Ponytail(Color color);
Model Curls(Color color);
/// What shows of the hair under a hat.
Model Nape(Color color);
// What shows of a style under a cap, besides the nape.
Model Tail(Color color);
Model Tufts(Color color);
Model Plaits(Color color);
Model Beard(Color color);

Model Toque(Color band);
Model Cap(Color color);
Model PaperHat(Color band);
Model Beanie(Color color);
Model Crown(Color color);
Model Helmet(Color color);
Model TopHat(Color band);
Model Stetson(Color color);
Model DonutHat(Color icing);
Model Bow(Color color);
Model Headphones(Color color);

Model Glasses(Color color);
Model Shades(Color color);
Model Moustache(Color color);

}  // namespace brumvale::models::headwear
