#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Canvas;
class Raycaster;

/// Looks for the network once a minute, and without one covers the game and all but stops its time.
class NoWifiCheck : public Component {
public:
    void Show();
    /// The retry button: the panel stays while the device is offline.
    void Hide();

    void Start() override { InvokeRepeating(&NoWifiCheck::InternetCheck, maxTime, maxTime); }

    Wired<Canvas> canvas;
    Wired<Raycaster> graphicRaycaster;
    float maxTime = 60;

private:
    void InternetCheck();
    void SetPaused(bool paused);
};

}  // namespace brumvale
