/*
 * Hides its canvas at the start and shows it when a press hits this object; nothing here hides it
 * again.
 */
#include "game/meta/effects/RaycastCanvasOpener.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace brumvale {

void RaycastCanvasOpener::Start() {
    targetCanvas->SetActive(false);
}

void RaycastCanvasOpener::Update() {
    // A press on the interface must not reach through to the world.
    if (!Input::PointerPressed() || Input::PressTakenByUi()) return;
    const Ray ray = Camera::Current().ScreenRay(Input::PointerPosition());
    const auto hit = Raycast(ray, std::numeric_limits<float>::max(), ignoreUILayerMask);
    if (hit && hit->object == &Owner()) targetCanvas->SetActive(true);
}

}  // namespace brumvale
