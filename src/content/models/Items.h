#pragma once

#include "content/kit/Model.h"

/// What is carried, stacked and thrown. Each item stands on its origin; a height is also the step of a stack.
namespace brumvale::models {

inline constexpr int kDonutGlazes = 6;
inline constexpr float kDonutHeight = 0.27f;
/// 0.8 wide; the glaze wraps round. Looks best in `materials::kGlaze`.
Model Donut(int glaze);
/// The same donut with enough triangles to be scaled up for a sign.
Model FineDonut(int glaze);

inline constexpr int kPizzaKinds = 3;
inline constexpr float kPizzaHeight = 0.1f;
/// 0.95 wide; the kind wraps round.
Model Pizza(int kind);

/// Two bills along x by four along z, 0.85 and 0.425 apart, make a layer.
inline const Vec3 kBillSize{0.8f, 0.165f, 0.385f};
Model Bill();
/// A full layer, as it shows from the south and the west under another.
Model BuriedBills();
/// A layer of a table's tips: two rows of two, two bills high.
Model BuriedTips();

inline constexpr float kTrashHeight = 0.3f;
Model Trash();

inline const Vec3 kDonutBoxSize{1.0f, 0.25f, 1.0f};
Model DonutBox();

inline constexpr float kTissueRollHeight = 0.36f;
Model TissueRoll();

inline constexpr float kPaperHeight = 0.15f;
Model Paper();

/// A round serving plate, 1.1 wide, for one stack.
inline constexpr float kTrayHeight = 0.05f;
Model Tray();

/// Points down at its origin, 1.6 tall, and leans back to face the game's camera: do not turn it.
Model GuideArrow();
/// Lies on the floor and points along +z, 1.3 long.
Model FloorArrow();

}  // namespace brumvale::models
