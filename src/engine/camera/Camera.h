#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Math.h"

namespace brumvale {

/// Where a camera stands and how much it takes in.
struct Shot {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 36;  ///< Vertical, in a 9:16 window.
};

/// The one view of the world. The virtual cameras steer it; the host tells it the size of the window.
class Camera : public Ambient<Camera> {
public:
    Camera() { Refresh(); }

    static constexpr float kNear = 1;
    static constexpr float kFar = 200;

    const Shot& GetShot() const { return shot_; }
    void SetShot(const Shot& shot);
    const Vec3& Position() const { return shot_.position; }
    const Quat& Rotation() const { return shot_.rotation; }
    Vec3 Forward() const { return shot_.rotation * kForward; }

    /// In pixels.
    const Vec2& ViewportSize() const { return viewportSize_; }
    void SetViewportSize(const Vec2& pixels);
    /// From 0 for a phone held upright (9:16 or narrower) to 1 for one held sideways (16:9 or wider).
    float Wideness() const;

    /// The shot's vertical field of view, fitted to the window: a taller window shows more height in place of less
    /// width, and a wide one moves in a little.
    float FieldOfView() const;

    /// Into OpenGL's clip space.
    const Mat4& ViewProjection() const { return viewProjection_; }

    /// Pixels from the bottom left in x and y; in z, the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(const Vec3& point) const;

    /// In front of the camera and within the window, its edges included.
    bool IsOnScreen(const Vec3& point) const;

    Ray ScreenRay(const Vec2& pixel) const;

private:
    /// Works out what follows from the shot and the window, once: every billboard and marker projects through it
    /// each frame.
    void Refresh();

    Shot shot_;
    Vec2 viewportSize_{540, 960};
    /// Half the width and height of the view at a distance of 1.
    Vec2 halfExtent_{0};
    Mat4 viewProjection_{1};
};

}  // namespace brumvale
