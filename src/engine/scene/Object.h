#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Wired.h"

namespace brumvale {

/// A node of the scene: a pose, components and children. Make one with `AddChild` or from a `Prefab`.
class Object final : public Trackable, public Transform {
public:
    explicit Object(std::string name) : name_(std::move(name)) {}
    ~Object();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    void SetTag(std::string_view tag) { tag_ = tag; }

    /// Switched on, as is everything above it.
    bool IsActive() const { return activation_.has_value(); }
    /// This object's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    void SetActive(bool active);

    /// Destroys this object and its children at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return doomed_; }

    Object* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    Object& AddChild(std::string name, const Vec3& localPosition = {}, const Quat& localRotation = kNoRotation);

    /// Moves under `parent`, or to the top of the scene for null, keeping the world pose.
    void SetParent(Object* parent);
    /// Moves under `parent` at a local pose, keeping the local scale.
    void AttachTo(Object& parent, const Vec3& localPosition = {}, const Quat& localRotation = kNoRotation);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Adds a component. On an active object its `Awake` and `OnEnable` run before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        std::vector<const WiredLink*> wired;
        std::unique_ptr<T> component;
        {
            const WiredLink::Collection collection(wired);
            component = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T& added = *component;
        // Only its members: a link made on the way, in a temporary or on the heap, is not the component's own.
        const auto* begin = reinterpret_cast<const std::byte*>(&added);
        std::erase_if(wired, [begin](const WiredLink* link) {
            const auto* at = reinterpret_cast<const std::byte*>(link);
            return std::less<>()(at, begin) || !std::less<>()(at, begin + sizeof(T));
        });
        added.wired_ = std::move(wired);
        // A callback that is not overridden is still a public member of Component itself.
        constexpr bool kNoFixedUpdate = requires {
            requires std::same_as<decltype(&T::FixedUpdate), Method>;
        };
        constexpr bool kNoUpdate = requires {
            requires std::same_as<decltype(&T::Update), Method>;
        };
        constexpr bool kNoLateUpdate = requires {
            requires std::same_as<decltype(&T::LateUpdate), Method>;
        };
        Adopt(std::move(component), {!kNoFixedUpdate, !kNoUpdate, !kNoLateUpdate});
        return added;
    }

    /// The first component of type `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The nearest `T` on this object or above it, or null.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// Every `T` on this object and below it, active or not, parents first. For tools and tests: rules hold links.
    template <class T>
    std::vector<T*> GetAll() {
        std::vector<T*> all;
        Visit([&](Object& object) {
            for (const auto& component : object.components_) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls `visitor` for this object and everything below it, parents first. It must not change the tree.
    template <class Visitor>
    void Visit(Visitor&& visitor) {
        visitor(*this);
        for (const auto& child : children_) child->Visit(visitor);
    }

private:
    friend class Component;
    friend class Scene;
    using Method = Component::Method;

    void InvalidateChildren() override;
    void Adopt(std::unique_ptr<Component> component, Component::Ticks ticks);
    void MoveUnder(Object& parent, bool keepWorldPose);
    std::unique_ptr<Object> LeaveParent();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string name_;
    std::string tag_;
    Object* parent_ = nullptr;
    bool activeSelf_ = true;
    bool doomed_ = false;
    /// Lives from an activation to the next deactivation, and the object's routines with it.
    std::optional<Trackable> activation_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
};

inline float Distance(const Object& a, const Object& b) {
    return glm::distance(a.Position(), b.Position());
}

/// Switches every object of a list on or off, in order.
void SetActive(const Handles<Object>& objects, bool active);

}  // namespace brumvale
