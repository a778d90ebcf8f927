#include "engine/scene/Scene.h"

#include <utility>

namespace brumvale {

Scene::Scene() {
    top_.RefreshActivity();
    sceneRoot_ = top_.AddChild("Scene");
}

Scene::~Scene() {
    sceneRoot_->Destroy();
    for (const auto& object : top_.Children()) object->Destroy();
    DestroyDoomed();
}

void Scene::Load(Builder builder) {
    builder_ = std::move(builder);
    sceneRoot_->Destroy();
    DestroyDoomed();

    sceneRoot_ = top_.AddChild("Scene");
    sceneRoot_->SetActive(false);
    builder_(*sceneRoot_);
    sceneRoot_->SetActive(true);
}

void Scene::RunPendingStarts() {
    // By index: a Start may activate more components, and they start in this pass too.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i];
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        if (component->ticks_.fixedUpdate) fixedUpdates_.emplace_back(component);
        if (component->ticks_.update) updates_.emplace_back(component);
        if (component->ticks_.lateUpdate) lateUpdates_.emplace_back(component);
        component->Call(&Component::Start);
    }
    pendingStarts_.clear();
}

void Scene::EndFrame() {
    DestroyDoomed();
    if (std::exchange(reloadRequested_, false)) Load(builder_);
}

// These lists grow only in RunPendingStarts, so no callback can disturb the loop.
void Scene::Run(Handles<Component>& components, Component::Method callback) {
    std::erase(components, nullptr);
    for (Component* component : components) {
        if (component->live_) component->Call(callback);
    }
}

void Scene::DestroyDoomed() {
    // By index: the last callbacks of one object may doom others.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        Object* object = doomed_[i];
        if (!object) continue;
        object->SetActive(false);
        for (Component* component : object->GetAll<Component>()) {
            if (component->awake_) component->Call(&Component::OnDestroy);
        }
        object->LeaveParent().reset();
    }
    doomed_.clear();
}

}  // namespace brumvale
