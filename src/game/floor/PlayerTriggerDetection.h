#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Animator;
class RadialTrigger;

/// Passes the player's contacts on to the timers of one customer and one employee, and plays his gestures.
class PlayerTriggerDetection : public Component {
public:
    // A gesture needs free hands. Its animation calls the matching stop when it ends.
    void StartSlap();
    void StopSlap();
    void StartWakeUp();
    void StopWakeUp();

    Wired<Animator> animator;

private:
    struct Contact {
        RadialTrigger* timer = nullptr;
        Handle<RadialTrigger>* tracked = nullptr;
    };

    void OnTriggerEnter(Object& other) override;
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;

    /// Without a timer for whatever has none, such as the robot.
    Contact ContactWith(const Object& other);
    static void Track(Handle<RadialTrigger>& tracked, RadialTrigger* timer);

    Handle<RadialTrigger> lastTriggeredNpc;
    Handle<RadialTrigger> lastTriggeredEmployee;
};

}  // namespace brumvale
