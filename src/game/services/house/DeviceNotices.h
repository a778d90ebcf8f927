#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/services/ShortNotice.h"

namespace brumvale {

/// Lets the embedded services say a word to the player, where a phone would show a screen of its own.
class DeviceNotices : public Component {
public:
    /// Does nothing in a scene without notices.
    static void Show(std::string_view text) {
        if (instance) ShortNotice::Show(instance->look, text, kSeconds);
    }

    void Awake() override { instance = this; }

    Prefab look;

private:
    static constexpr float kSeconds = 2;

    static inline Handle<DeviceNotices> instance;
};

}  // namespace brumvale
