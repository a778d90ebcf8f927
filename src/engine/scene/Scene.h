#pragma once

#include <functional>

#include "engine/core/Ambient.h"
#include "engine/scene/Object.h"

namespace brumvale {

/// Owns every object and drives the components' callbacks.
class Scene : public Ambient<Scene> {
public:
    /// Fills an inactive root: no callback runs until the whole scene stands.
    using Builder = std::function<void(Object& root)>;

    Scene();
    ~Scene();

    /// The parent of the loaded scene's top-level objects.
    static Object& Root() { return *Current().sceneRoot_; }

    /// The parent of `Root()` and of the app-wide objects.
    static Object& Top() { return Current().top_; }

    /// Makes `object` app-wide: it stays when the scene is loaded again.
    static void KeepAcrossLoads(Object& object) { object.SetParent(&Top()); }

    /// Loads the scene anew at the end of the frame.
    static void Reload() { Current().reloadRequested_ = true; }

    /// Replaces the scene at once. Call it between frames; what the builder throws reaches the caller.
    void Load(Builder builder);

    void RunPendingStarts();
    void FixedUpdate() { Run(fixedUpdates_, &Component::FixedUpdate); }
    void Update() { Run(updates_, &Component::Update); }
    void LateUpdate() { Run(lateUpdates_, &Component::LateUpdate); }

    /// Destroys what was marked for it, and reloads if that was asked for.
    void EndFrame();

private:
    friend class Component;
    friend class Object;

    static void Run(Handles<Component>& components, Component::Method callback);
    void DestroyDoomed();

    Object top_{"Top"};
    Handle<Object> sceneRoot_;
    Builder builder_;
    bool reloadRequested_ = false;
    Handles<Component> pendingStarts_;
    Handles<Component> fixedUpdates_;
    Handles<Component> updates_;
    Handles<Component> lateUpdates_;
    Handles<Object> doomed_;
};

}  // namespace brumvale
