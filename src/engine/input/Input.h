#pragma once

#include <bitset>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Ambient.h"
#include "engine/core/Math.h"

namespace brumvale {

enum class Key { W, A, S, D, Up, Left, Down, Right, Back, Count };

/// Something the finger or mouse did, at a screen point.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel };

    Kind kind;
    Vec2 point;
    float notches = 0;  ///< Of the wheel; positive is away from the user.
};

/// The pointer and the keys as they stand this frame. Screen points are pixels from the bottom left.
class Input : public Ambient<Input> {
public:
    static Vec2 ScreenSize() { return Camera::Current().ViewportSize(); }

    static Vec2 PointerPosition() { return Current().pointer_; }
    static bool PointerHeld() { return Current().pointerHeld_; }
    static bool PointerPressed() { return Current().Happened(PointerEvent::Kind::Down); }
    static bool PointerReleased() { return Current().Happened(PointerEvent::Kind::Up); }
    /// Whether the latest press went to a UI element rather than to the world.
    static bool PressTakenByUi() { return Current().pressTakenByUi_; }

    /// A key that went down and up again within one frame counts as held for that frame.
    static bool KeyHeld(Key key) { return Current().Heard(Current().keysDown_, key) || KeyPressed(key); }
    static bool KeyPressed(Key key) { return Current().Heard(Current().keysPressed_, key); }
    /// While they are muted, no key reads as held or pressed: for a screen that takes all input.
    static void MuteKeys(bool muted) { Current().keysMuted_ = muted; }
    /// While they are muted, only the back key is heard: for a screen that the player may still leave.
    static void MuteMovementKeys(bool muted) { Current().movementMuted_ = muted; }

    // What the host, a test or a bot injects takes effect in the input stage of the next frame.
    static void InjectPointerDown(Vec2 point) { Inject({PointerEvent::Kind::Down, point}); }
    static void InjectPointerMove(Vec2 point) { Inject({PointerEvent::Kind::Move, point}); }
    static void InjectPointerUp(Vec2 point) { Inject({PointerEvent::Kind::Up, point}); }
    static void InjectWheel(Vec2 point, float notches) { Inject({PointerEvent::Kind::Wheel, point, notches}); }
    static void InjectKey(Key key, bool down) { Current().queuedKeys_.push_back({key, down}); }
    static void InjectTap(Vec2 point);

    void BeginFrame();
    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents_; }
    void SetPressTakenByUi(bool taken) { pressTakenByUi_ = taken; }

private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t Slot(Key key) { return static_cast<std::size_t>(key); }
    static void Inject(const PointerEvent& event) { Current().queuedPointerEvents_.push_back(event); }
    bool Heard(const Keys& keys, Key key) const {
        return !keysMuted_ && !(movementMuted_ && key != Key::Back) && keys[Slot(key)];
    }
    bool Happened(PointerEvent::Kind kind) const;

    Vec2 pointer_{0};
    bool pointerHeld_ = false;
    bool pressTakenByUi_ = false;
    bool keysMuted_ = false;
    bool movementMuted_ = false;
    Keys keysDown_;
    Keys keysPressed_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<PointerEvent> queuedPointerEvents_;
    std::vector<KeyEvent> queuedKeys_;
};

}  // namespace brumvale
