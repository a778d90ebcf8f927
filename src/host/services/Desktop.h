#pragma once

#include <functional>
#include <string>

namespace brumvale {

/// The clipboard and the browser; each call tells whether it worked. Left empty, as in tests, they are only logged.
struct Desktop {
    std::function<bool(const std::string& text)> copy;
    std::function<bool(const std::string& url)> browse;
};

/// The real ones. They work while a window is open.
Desktop SystemDesktop();

}  // namespace brumvale
