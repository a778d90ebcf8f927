/*
 * Keeps a marker at the target's screen point and, while the target is off screen, shows an arrow
 * turned towards that point.
 */
#include "game/meta/guidance/GyroPointer.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Rect.h"

namespace brumvale {

void GyroPointer::Update() {
    if (!target) return;
    const Camera& mainCamera = Camera::Current();
    const Vec2 screenPoint = mainCamera.WorldToScreen(target->Position());
    targetRect->SetScreenPoint(screenPoint);

    const bool offScreen = !mainCamera.IsOnScreen(target->Position());
    uiArrow->SetActive(offScreen);
    if (!offScreen) return;
    const Vec2 toTarget = screenPoint - gyro->ScreenPoint();
    // The angle runs from the right: an offset of (0, 10) gives 90 degrees.
    gyro->Owner().SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(toTarget.y, toTarget.x))));
}

}  // namespace brumvale
