#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/scene/Component.h"

namespace brumvale {

class DrawList;

/// Base of the components that show something in the world. They cost nothing until a frame is drawn.
class Drawable : public Component {
public:
    virtual void Submit(DrawList& list) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t slot_ = 0;
};

/// Every `Drawable` that is enabled and active, in no particular order.
class Drawables : public Ambient<Drawables> {
public:
    const std::vector<Drawable*>& Live() const { return live_; }

private:
    friend class Drawable;

    std::vector<Drawable*> live_;
};

}  // namespace brumvale
