#pragma once

#include "engine/scene/Scene.h"

namespace brumvale {

/// For `Awake`: the first of its kind becomes `instance` and its object survives scene loads. A later one removes its
/// object, which gets no further callback, and is told so by false.
template <class T>
bool BecomeAppWide(T& component, Handle<T>& instance) {
    Object& owner = component.Owner();
    if (instance) {
        owner.SetActive(false);
        owner.Destroy();
        return false;
    }
    instance = component;
    Scene::KeepAcrossLoads(owner);
    return true;
}

}  // namespace brumvale
