#pragma once

#include "content/kit/Model.h"

/// Furniture of the offices and the skin room. Each stands on its origin with the front to -z.
namespace brumvale::models {

inline const Vec3 kDeskSize{2.6f, 1, 1.2f};
/// The root of whoever sits behind a desk, at yaw 180. The chair is part of the desk.
inline const Vec3 kDeskSeat{0, 0, 1.1f};
Model HrDesk();
Model OfficeDesk();
/// Its middle is kept clear for the papers that are delivered.
Model WorkDesk();
/// As large as a desk: a printer on the west half, and room for a stack at `kPaperStack`.
Model PaperTable();
inline const Vec3 kPaperStack{0.65f, 1, 0};
/// 0.9 by 0.8.
Model FilingCabinet();

/// A low round stage, radius 1.1, that can be walked onto.
Model SkinStand();
/// 1.5 wide.
Model StandingMirror();
/// 2.3 by 0.8.
Model ClothesRack();

/// 1.6 by 1.4.
Model Vault();

}  // namespace brumvale::models
