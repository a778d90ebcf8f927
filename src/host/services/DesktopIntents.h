#pragma once

#include "host/services/Desktop.h"
#include "platform/Intents.h"

namespace brumvale {

/// Shares through the clipboard and opens pages in the browser.
class DesktopIntents : public Intents {
public:
    explicit DesktopIntents(Desktop desktop) : desktop_(std::move(desktop)) {}

    void OpenUrl(const std::string& url) override;
    void Share(const ShareIntent& intent) override;
    bool HasSettingsScreens() const override { return false; }
    void OpenSettingsScreen(const std::string& action) override;

private:
    Desktop desktop_;
};

}  // namespace brumvale
