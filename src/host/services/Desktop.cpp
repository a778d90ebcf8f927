/*
 * Wraps SDL's clipboard and browser calls, turning its zero for success into true.
 */
#include "host/services/Desktop.h"

#include <SDL.h>

namespace brumvale {

Desktop SystemDesktop() {
    return {
        .copy = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
        .browse = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
    };
}

}  // namespace brumvale
