#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace brumvale {

/// Key frames on named joints, and timed events:
///
///     Clip::Looping(0.8f).Rotate("Leg", {{0, {30, 0, 0}}, {0.4f, {-30, 0, 0}}}).Raise(0.4f, "Step")
///
/// A joint is every object of that name below the animator; "" is the animator's own object. Keys are relative to the
/// pose the joint was built in: an offset, a turn in degrees, a factor. A looping clip runs on from its last key to
/// its first; one that plays once holds its last key.
class Clip {
public:
    enum class Channel { Position, Rotation, Scale };
    /// `Smooth` flows through the keys and slows where it turns back; `Step` holds each key until the next.
    enum class Curve { Smooth, Linear, Step };

    struct Key {
        float time;
        Vec3 value;
    };
    using Keys = std::vector<Key>;

    struct Track {
        std::string joint;
        Channel channel;
        Curve curve;
        Keys keys;
        std::vector<Vec3> slopes;

        Vec3 At(float time) const;
    };

    struct TimedEvent {
        float time;
        std::string name;
    };

    /// The empty clip: it leaves every joint to the layers below.
    Clip() = default;
    static Clip Once(float seconds) { return Clip(seconds, false); }
    static Clip Looping(float seconds) { return Clip(seconds, true); }

    Clip& Move(std::string joint, Keys offsets, Curve curve = Curve::Smooth);
    Clip& Rotate(std::string joint, Keys degrees, Curve curve = Curve::Smooth);
    Clip& Scale(std::string joint, Keys factors, Curve curve = Curve::Smooth);
    /// Keeps a joint turned for the whole clip.
    Clip& Hold(std::string joint, const Vec3& degrees) { return Rotate(std::move(joint), {{0, degrees}}); }
    /// Turns a joint steadily by `degrees` over the clip's length.
    Clip& Spin(std::string joint, const Vec3& degrees);
    Clip& Raise(float time, std::string event);

    float Length() const { return length_; }
    bool IsLooping() const { return looping_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    /// In order of time.
    const std::vector<TimedEvent>& Events() const { return events_; }

private:
    Clip(float length, bool looping);
    Clip& AddTrack(Track track);

    float length_ = 1;
    bool looping_ = false;
    std::vector<Track> tracks_;
    std::vector<TimedEvent> events_;
};

}  // namespace brumvale
