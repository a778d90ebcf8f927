#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"

namespace brumvale {

class Text;

/// The HUD line that counts down the last seconds before each gameplay interstitial.
class GamePlayAdManager : public Component {
public:
    Wired<Text> text;
    float maxTime = 45;

private:
    void Start() override;
    void Update() override;

    float temp = 0;
};

}  // namespace brumvale
