/*
 * Converts between an element's units and screen pixels, and finds the shortest slide of a box off
 * others. ToScreen and ToLocal undo each other through toClip; bounds rest on the first, hit tests
 * on the second.
 */
#include "engine/ui/Frame.h"

#include "engine/input/Input.h"

namespace brumvale {

std::optional<Vec2> ShortestMoveOff(const Region& box, const std::vector<Region>& others, Vec2 gap, bool alongY,
                                    const std::function<bool(const Region&)>& clear) {
    std::optional<Vec2> shortest;
    const auto consider = [&](Vec2 move) {
        // Length is compared first, so clear is asked only about moves that would win; on a tie
        // the earlier move stays.
        if ((!shortest || glm::length(move) < glm::length(*shortest)) && clear(box.Moved(move))) shortest = move;
    };
    for (const Region& other : others) {
        // A box from x 0 to 10, another from 6 to 20 and a gap of 1 give moves of 21 and -5.
        consider({other.max.x + gap.x - box.min.x, 0});
        consider({other.min.x - gap.x - box.max.x, 0});
        if (!alongY) continue;
        consider({0, other.max.y + gap.y - box.min.y});
        consider({0, other.min.y - gap.y - box.max.y});
    }
    return shortest;
}

Vec2 Frame::ToScreen(Vec2 local) const {
    const Vec4 clip = toClip * Vec4(local, 0, 1);
    return (Vec2(clip) / clip.w + 1.0f) / 2.0f * Input::ScreenSize();
}

std::optional<Vec2> Frame::ToLocal(Vec2 screenPoint) const {
    // Points of the element's plane have no z, so dropping it leaves a projection that can be undone.
    const auto column = [this](int index) { return Vec3(toClip[index].x, toClip[index].y, toClip[index].w); };
    const glm::mat3 projection(column(0), column(1), column(3));
    if (glm::determinant(projection) == 0) return std::nullopt;

    const Vec3 local = glm::inverse(projection) * Vec3(screenPoint / Input::ScreenSize() * 2.0f - 1.0f, 1);
    // Here local.z is 1 / w of the point: positive only before the camera, and dividing by it
    // undoes the perspective.
    if (local.z > 0) return Vec2(local) / local.z;
    return std::nullopt;
}

Region Frame::ScreenBounds() const {
    // Starts at a real corner, since a default region would pull the screen's origin into the
    // bounds.
    const Vec2 first = ToScreen(box.min);
    Region bounds{first, first};
    for (const Vec2& corner : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = ToScreen(box.At(corner));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool Frame::Covers(Vec2 screenPoint, float margin) const {
    const std::optional<Vec2> local = ToLocal(screenPoint);
    return local && box.Grown(margin).Contains(*local) && visible.Contains(screenPoint);
}

}  // namespace brumvale
