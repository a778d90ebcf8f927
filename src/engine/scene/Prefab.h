#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace brumvale {

/// An object template: a recipe that fills in a fresh object. No callback runs until the recipe is done.
class Prefab {
public:
    using Recipe = std::function<void(Object&)>;

    Prefab() = default;
    Prefab(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}

    explicit operator bool() const { return static_cast<bool>(recipe_); }

    /// Makes a copy at a world pose, under `parent` or at the top of the scene.
    Object& Instantiate(const Vec3& position = {}, const Quat& rotation = kNoRotation, Object* parent = nullptr) const;

    /// Makes a copy at the origin of `parent`, or wherever the recipe puts it.
    Object& InstantiateUnder(Object& parent) const;

private:
    Object& BuildInactive(Object& parent) const;

    std::string name_;
    Recipe recipe_;
};

}  // namespace brumvale
