#pragma once

#include "engine/scene/Object.h"

namespace brumvale {

class PlayerController;

/// A volume around a customer in which the player hands donuts over directly, one at a time.
class DonutHandOver : public Component {
protected:
    virtual int DonutsWanted() const = 0;
    virtual void Give(Object& donut) = 0;

private:
    void OnTriggerStay(Object& other) override;
    void OnDisable() override { isProcessing = false; }

    Routine Pass(Handle<PlayerController> playerController);

    bool isProcessing = false;
};

}  // namespace brumvale
