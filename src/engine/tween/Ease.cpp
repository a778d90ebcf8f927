/*
 * Maps linear progress to eased progress with GLM's easing functions.
 */
#include "engine/tween/Ease.h"

#include <glm/gtx/easing.hpp>

namespace brumvale {

float Evaluate(Ease ease, float t) {
    // The ends bypass the curves, so that a finished tween lands on its target without rounding,
    // and GLM gets only values inside its 0..1 range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::OutQuad:
            return glm::quadraticEaseOut(t);
        case Ease::InOutQuad:
            return glm::quadraticEaseInOut(t);
        case Ease::OutBack:
            return glm::backEaseOut(t);
        case Ease::InOutBack:
            return glm::backEaseInOut(t);
        case Ease::OutElastic:
            return glm::elasticEaseOut(t);
        case Ease::InOutElastic:
            return glm::elasticEaseInOut(t);
        case Ease::Linear:
        // Flash shares the straight line.
        case Ease::Flash:
            break;
    }
    return t;
}

}  // namespace brumvale
