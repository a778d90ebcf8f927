#pragma once

#include <vector>

#include "engine/scene/Wired.h"
#include "game/floor/Product.h"
#include "game/floor/kitchen/Surplus.h"

namespace brumvale {

class Collider;

/// A volume that empties the hands of the carriers in it onto one or more stacks.
class DropArea : public Component {
protected:
    /// One stack. It refers to the fields of the class that owns it.
    struct Pan {
        const Product& product;
        const Handle<Object>& base;
        Handles<Object>& items;
        float itemHeight;
        Surplus surplus{};

        Vec3 Top() const { return kUp * (itemHeight * static_cast<float>(items.size())); }
    };

    void Start() override;

    /// A newcomer takes over the rest of a drop that is under way; the one before is queued again.
    void OnTriggerEnter(Object& other) override;

    virtual bool Accepts(const PlayerController& /*carrier*/) const { return true; }
    virtual void OnLanded(const Product& /*product*/) {}

    /// Filled in this order.
    std::vector<Pan> pans;

private:
    void Update() override;
    void OnTriggerStay(Object& other) override;

    bool HasSomethingToDrop(const PlayerController& carrier) const;
    Routine ProcessQueue();
    Routine Drop(Pan* pan);
    void Land(Object& item, Pan& pan);

    Wired<Collider> collider;
    Handle<PlayerController> playerController;
    Handles<PlayerController> collisionQueue;
    bool isProcessing = false;
};

}  // namespace brumvale
