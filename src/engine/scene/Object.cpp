/*
 * Keeps the object tree and carries changes of activity through it. A parent owns its children;
 * moving one hands its unique_ptr from the old parent's list to the new one, then updates the
 * transform's frame. Whatever can alter activity leads to RefreshActivity, which first updates the
 * subtree and then calls the components. Destroy only queues the object for the scene.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace brumvale {

Object::~Object() = default;

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

void Object::Destroy() {
    if (std::exchange(doomed_, true)) return;
    Scene::Current().doomed_.emplace_back(this);
}

Object& Object::AddChild(std::string name, const Vec3& localPosition, const Quat& localRotation) {
    Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(name)));
    child.parent_ = this;
    child.SetFrame(this, false);
    child.SetLocalPosition(localPosition);
    child.SetLocalRotation(localRotation);
    child.RefreshActivity();
    return child;
}

void Object::SetParent(Object* parent) {
    MoveUnder(parent ? *parent : Scene::Root(), true);
    RefreshActivity();
}

void Object::AttachTo(Object& parent, const Vec3& localPosition, const Quat& localRotation) {
    MoveUnder(parent, false);
    SetLocalPosition(localPosition);
    SetLocalRotation(localRotation);
    RefreshActivity();
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto self = LeaveParent();
    auto& siblings = parent_->children_;
    // LeaveParent has already taken this object out, so the count is that of the others: among 4
    // siblings, index 9 becomes 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Object::InvalidateChildren() {
    for (const auto& child : children_) child->Invalidate();
}

void Object::Adopt(std::unique_ptr<Component> component, Component::Ticks ticks) {
    // Owner and ticks come first, as Refresh may run callbacks that use them.
    component->owner_ = this;
    component->ticks_ = ticks;
    components_.emplace_back(std::move(component))->Refresh();
}

void Object::MoveUnder(Object& parent, bool keepWorldPose) {
    if (parent_ == &parent) return;
    for (const Object* above = &parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error("'" + name_ + "' cannot be moved under itself");
    }
    // LeaveParent finds the old parent through parent_, so parent_ may change only after it.
    parent.children_.push_back(LeaveParent());
    parent_ = &parent;
    SetFrame(&parent, keepWorldPose);
}

std::unique_ptr<Object> Object::LeaveParent() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

// The whole subtree changes state before any callback runs, so callbacks are free to change the tree. The plain
// pointers are safe because nothing is freed before the end of the frame.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // AwakeIfDue has run on all affected components before the first Refresh.
    for (Component* component : affected) component->AwakeIfDue();
    for (Component* component : affected) component->Refresh();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->IsActive());
    // Children depend on this object only through IsActive, so when that stays the same nothing
    // below changes either.
    if (active == IsActive()) return;
    if (active) {
        activation_.emplace();
    } else {
        activation_.reset();
    }
    for (const auto& component : components_) affected.push_back(component.get());
    // Comes after activation_ is set, because each child reads its parent's IsActive.
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void SetActive(const Handles<Object>& objects, bool active) {
    for (const auto& object : objects) object->SetActive(active);
}

}  // namespace brumvale
