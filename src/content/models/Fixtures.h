#pragma once

#include "content/kit/Model.h"

/// The bin and the washroom's fittings. Each stands on its origin with the front to -z.
namespace brumvale::models {

/// 1.2 by 1.2.
Model Bin();
/// Goes at `kBinHinge`, and opens by a positive turn about z.
Model BinLid();
inline const Vec3 kBinHinge{-0.6f, 1.25f, 0};
inline const Vec3 kBinMouth{0, 1.1f, 0};

/// 1 wide and 1.5 deep. Its user's root goes on the origin, at yaw 180.
Model Toilet();
/// Goes at `kToiletHinge`; shut without rotation, open at `kToiletLidOpen`.
Model ToiletLid();
inline const Vec3 kToiletHinge{0, 0.58f, 0.42f};
inline const Vec3 kToiletLidOpen{88, 0, 0};

/// 2.4 long along z, 1.6 high.
Model StallWall();
/// 1.4 by 0.9, with a mirror.
Model Sink();
/// 1.6 by 1, stocked with rolls.
Model RollDispenser();
inline const Vec3 kDispenserOutput{0, 1.1f, -0.1f};

}  // namespace brumvale::models
