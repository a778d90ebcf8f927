#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Wired.h"
#include "game/meta/prizes/Prize.h"

namespace brumvale {

/// Pays a prize and celebrates it, for the reward track, the wheel and the shop.
class PrizePanel : public Component {
public:
    static constexpr float kEffectSeconds = 4;

    void Pay(const Prize& prize);
    void PlayEffect(bool isCash);
    void StopEffect();

    Wired<Object> cashEffect;
    Wired<Object> DiamondEffect;

protected:
    static void LogEvent(std::string_view name);
};

}  // namespace brumvale
