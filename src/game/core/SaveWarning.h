#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace brumvale {

/// Tells the player, now and again while it lasts, that progress cannot be saved and why, and then that it is saved
/// again. Play goes on meanwhile: the save file keeps what it could not write and tries again.
class SaveWarning : public Component {
public:
    Prefab look;

private:
    void Update() override;
    /// In place of the one still on screen, which would be hidden under it.
    void Show(std::string_view text);

    Handle<Object> notice;
    bool warned = false;
    double nextNotice = 0;
};

}  // namespace brumvale
