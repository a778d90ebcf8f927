/*
 * Builds a copy switched off, runs the recipe on it, and switches it on only once its pose is
 * settled.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/Scene.h"

namespace brumvale {

Object& Prefab::Instantiate(const Vec3& position, const Quat& rotation, Object* parent) const {
    Object& copy = BuildInactive(parent ? *parent : Scene::Root());
    // Set after the recipe, so this pose replaces the one that the recipe gave the copy.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.SetActive(true);
    return copy;
}

Object& Prefab::InstantiateUnder(Object& parent) const {
    Object& copy = BuildInactive(parent);
    copy.SetActive(true);
    return copy;
}

Object& Prefab::BuildInactive(Object& parent) const {
    Object& copy = parent.AddChild(name_);
    copy.SetActive(false);
    recipe_(copy);
    return copy;
}

}  // namespace brumvale
