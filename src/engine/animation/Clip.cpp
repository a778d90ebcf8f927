/*
 * Builds clips from key frames and samples their tracks at a given time. The joint calls all pass
 * through AddTrack, which checks the keys, closes the loop of a looping clip and works out one
 * slope per key, so that At only has to find the two keys around a time and interpolate. Sampling
 * relies on that preparation: keys in order of time, at least one of them, and as many slopes as
 * keys.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>
#include <stdexcept>

namespace brumvale {
namespace {

Vec3 Gradient(const Clip::Key& from, const Clip::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vec3(0);
}

/// The harmonic mean, and flat where the curve turns back: a curve with such slopes never overshoots a key.
Vec3 SlopeBetween(const Vec3& before, const Vec3& after) {
    Vec3 slope(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Opposite signs or a zero leave the axis at 0,
        // which also avoids dividing by zero.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

}  // namespace

Vec3 Clip::Track::At(float time) const {
    std::size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    if (next == 0) return keys.front().value;
    const Key& from = keys[next - 1];
    if (next == keys.size() || curve == Curve::Step) return from.value;

    const Key& to = keys[next];
    // Never zero, since the search stopped with from.time <= time < to.time.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (curve == Curve::Linear) return glm::mix(from.value, to.value, t);
    // Slopes are per second while t runs from 0 to 1, so they are scaled by the span.
    return glm::hermite(from.value, slopes[next - 1] * span, to.value, slopes[next] * span, t);
}

Clip::Clip(float length, bool looping) : length_(length), looping_(looping) {
    // Written as a negation so that NaN is refused too.
    if (!(length > 0)) throw std::invalid_argument("a clip needs a length");
}

Clip& Clip::Move(std::string joint, Keys offsets, Curve curve) {
    return AddTrack({std::move(joint), Channel::Position, curve, std::move(offsets)});
}

Clip& Clip::Rotate(std::string joint, Keys degrees, Curve curve) {
    return AddTrack({std::move(joint), Channel::Rotation, curve, std::move(degrees)});
}

Clip& Clip::Scale(std::string joint, Keys factors, Curve curve) {
    return AddTrack({std::move(joint), Channel::Scale, curve, std::move(factors)});
}

Clip& Clip::Spin(std::string joint, const Vec3& degrees) {
    // In a looping clip the value jumps from `degrees` back to 0 at the seam, which goes unseen
    // only for whole turns such as 360.
    return Rotate(std::move(joint), {{0, Vec3(0)}, {length_, degrees}}, Curve::Linear);
}

Clip& Clip::Raise(float time, std::string event) {
    time = std::clamp(time, 0.0f, length_);
    // Inserting after equal times keeps events of the same moment in the order they were raised.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time), {time, std::move(event)});
    return *this;
}

Clip& Clip::AddTrack(Track track) {
    Keys& keys = track.keys;
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
        throw std::invalid_argument("the keys of '" + track.joint + "' are missing or out of order");
    }
    if (looping_ && keys.size() > 1) {
        // Copied, because adding keys may move the vector's storage. With a length of 0.8, keys at
        // 0.2 and 0.6 gain neighbours at 1.0 and -0.2.
        const Key first = keys.front();
        const Key last = keys.back();
        if (last.time < length_) keys.push_back({first.time + length_, first.value});
        if (first.time > 0) keys.insert(keys.begin(), {last.time - length_, last.value});
    }

    const std::size_t last = keys.size() - 1;
    track.slopes.assign(keys.size(), Vec3(0));
    for (std::size_t i = 1; i < last; ++i) {
        track.slopes[i] = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
    }
    if (keys.front().time < 0 && keys.back().time > length_) {
        // Both end keys are copies from the neighbouring cycles.
        track.slopes[0] = track.slopes[last - 1];
        track.slopes[last] = track.slopes[1];
    } else if (looping_ && last > 0) {
        // With keys at both 0 and the full length, the two ends are one moment of the cycle and
        // share the slope across the seam.
        track.slopes[0] = track.slopes[last] =
            SlopeBetween(Gradient(keys[last - 1], keys[last]), Gradient(keys[0], keys[1]));
    }

    // A clip made from another may key a channel anew.
    std::erase_if(tracks_, [&](const Track& old) { return old.joint == track.joint && old.channel == track.channel; });
    tracks_.push_back(std::move(track));
    return *this;
}

}  // namespace brumvale
