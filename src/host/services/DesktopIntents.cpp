/*
 * Carries out intents through the desktop's functions and tells the player the outcome in a
 * notice. Where a function is empty, the request is only logged.
 */
#include "host/services/DesktopIntents.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/services/house/DeviceNotices.h"

namespace brumvale {

void DesktopIntents::OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
    // Success shows no notice.
    if (desktop_.browse && !desktop_.browse(url)) DeviceNotices::Show("No browser could be opened");
}

void DesktopIntents::Share(const ShareIntent& intent) {
    Log::Info("{}: {}, {}", intent.chooserTitle, intent.subject, intent.text);
    // Only the text is copied; the title and subject go no further than the log.
    if (desktop_.copy)
        DeviceNotices::Show(desktop_.copy(intent.text) ? "Link copied!" : "The link could not be copied");
}

void DesktopIntents::OpenSettingsScreen(const std::string& action) {
    throw std::runtime_error("a desktop has no screen for " + action);
}

}  // namespace brumvale
