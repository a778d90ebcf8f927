#pragma once

#include <string>

namespace brumvale {

struct ShareIntent {
    std::string type;
    std::string subject;
    std::string text;
    std::string chooserTitle;
};

/// What the game hands to other programs on the device.
class Intents {
public:
    virtual ~Intents() = default;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(const ShareIntent& intent) = 0;

    /// Only Android lets a game open the system's settings.
    virtual bool HasSettingsScreens() const = 0;
    /// Throws when the screen named by `action` cannot be opened.
    virtual void OpenSettingsScreen(const std::string& action) = 0;
};

}  // namespace brumvale
