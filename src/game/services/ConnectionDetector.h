#pragma once

#include "engine/scene/Component.h"

namespace brumvale {

/// Finds out whether the internet can really be reached, not merely whether the device has a network. App-wide.
class ConnectionDetector : public Component {
public:
    static inline Handle<ConnectionDetector> Main;

    /// The last probe succeeded, and the device has not lost its network since.
    bool Available() const { return available; }
    bool InternetReachable() const;

    auto WaitForConnection() const {
        return Until{[this] { return available; }};
    }
    auto WaitForDisconnection() const {
        return Until{[this] { return !available; }};
    }

    void Awake() override;
    void Start() override;

    float _networkCheckDelay = 30;

private:
    Routine ProbeLoop();
    Routine Probe();
    Routine CountDown();

    bool available = false;
};

}  // namespace brumvale
