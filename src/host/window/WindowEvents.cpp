/*
 * Translates SDL's event queue into calls on Input and state on the device and camera. PumpEvents
 * empties the queue, passing keys, buttons and wheel to the helpers, and then reads the window's
 * visibility and size directly, which is why resizing and minimising have no case of their own.
 * Pointer positions go through ToScreenPoint before they reach Input.
 */
#include "host/window/WindowEvents.h"

#include <SDL.h>
#include <array>

#include "engine/camera/Camera.h"
#include "engine/core/Outside.h"
#include "engine/input/Input.h"

namespace brumvale {
namespace {

struct Binding {
    SDL_Scancode place;
    Key key;
};

// By their place on the keyboard, so that the four letters form a cross in any layout.
constexpr auto kBindings = std::to_array<Binding>({
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_ESCAPE, Key::Back},
    {SDL_SCANCODE_AC_BACK, Key::Back},
});

void OnKey(const SDL_KeyboardEvent& event) {
    // SDL repeats key-down events while a key is held; just the first press and the release are
    // passed on.
    if (event.repeat) return;
    for (const Binding& binding : kBindings) {
        if (binding.place == event.keysym.scancode) Input::InjectKey(binding.key, event.state == SDL_PRESSED);
    }
}

void OnButton(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto inject = event.state == SDL_PRESSED ? Input::InjectPointerDown : Input::InjectPointerUp;
    inject(window.ToScreenPoint(event.x, event.y));
}

void OnWheel(const Window& window, const SDL_MouseWheelEvent& event) {
    glm::ivec2 mouse;
    // A wheel event's x and y are scroll amounts, so the pointer's position has to be asked for
    // separately. preciseY keeps the fractions of a step that smooth scrolling produces.
    SDL_GetMouseState(&mouse.x, &mouse.y);
    Input::InjectWheel(window.ToScreenPoint(mouse.x, mouse.y), event.preciseY);
}

}  // namespace

// SDL reports the first finger on a touch screen as the left mouse button, and the game needs no second one.
void PumpEvents(const Window& window) {
    Device& device = Outside().device;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                // Only raises the flag: the remaining events and the state after the loop are
                // still handled in this call.
                device.quitRequested = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                OnKey(event.key);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                OnButton(window, event.button);
                break;
            case SDL_MOUSEMOTION:
                Input::InjectPointerMove(window.ToScreenPoint(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                OnWheel(window, event.wheel);
                break;
            default:
                break;
        }
    }
    // Read after the loop, because polling is what brings SDL's window flags and size up to date.
    device.inBackground = window.IsMinimised();
    Camera::Current().SetViewportSize(window.SizeInPixels());
}

}  // namespace brumvale
