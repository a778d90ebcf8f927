#include "host/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <stdexcept>

namespace brumvale {
namespace {

constexpr const char* kTitle = "Brumvale";
constexpr glm::ivec2 kFirstSize{540, 960};
constexpr glm::ivec2 kLeastSize{180, 180};
constexpr float kMostOfTheScreen = 0.94f;  ///< Leaves room for a title bar.

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// The usual size, or the same shape made to fit a screen that is too low for it.
glm::ivec2 FirstSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || screen.h >= kFirstSize.y) return kFirstSize;
    return Vec2(kFirstSize) * (kMostOfTheScreen * static_cast<float>(screen.h) / kFirstSize.y);
}

SDL_Window* OpenWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // It is only ever given a finished picture.
    const glm::ivec2 size = FirstSize();
    return SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
    SDL_StopTextInput();  // Holding a key to walk must not bring up an input method.
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window()
    : window_(OpenWindow(), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_) Fail("this display has no OpenGL ES 3");
    SDL_SetWindowMinimumSize(window_.get(), kLeastSize.x, kLeastSize.y);
    SDL_GL_SetSwapInterval(1);
}

std::filesystem::path Window::DataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "brumvale"), SDL_free);
    if (!path) Fail("no folder to keep the saved game in");
    return path.get();
}

void Window::Describe(Device& device) const {
    device.memoryMb = SDL_GetSystemRAM();
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    if (mode.refresh_rate > 0) device.refreshRate = mode.refresh_rate;
}

Vec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToScreenPoint(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return Vec2(x, size.y - y) * SizeInPixels() / Vec2(size);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Present() const {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace brumvale
