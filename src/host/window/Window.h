#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "platform/Device.h"

struct SDL_Window;

namespace brumvale {

/// The game's window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
public:
    /// Throws, with one line for the player, when there is no display or no OpenGL ES 3.
    Window();

    /// The user's folder for this game, made if need be.
    static std::filesystem::path DataFolder();

    /// Fills in what the system knows about the machine and this window's display.
    void Describe(Device& device) const;

    Vec2 SizeInPixels() const;

    /// From the system's window coordinates to pixels from the bottom left.
    Vec2 ToScreenPoint(int x, int y) const;

    bool IsMinimised() const;

    /// Shows what was drawn into framebuffer 0.
    void Present() const;

private:
    /// The video system, up for as long as this lives.
    struct Video {
        Video();
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace brumvale
