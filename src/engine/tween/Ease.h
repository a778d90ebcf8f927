#pragma once

namespace brumvale {

/// How a tween spreads its change over its time. `Flash` is a steady change that ends on the target.
enum class Ease { Linear, OutQuad, InOutQuad, OutBack, InOutBack, OutElastic, InOutElastic, Flash };

/// The progress at time `t` of 0..1. It is exactly 0 and 1 at the ends and may overshoot between them.
float Evaluate(Ease ease, float t);

}  // namespace brumvale
