/*
 * Builds the coloured primitives from flat outlines. Round shapes go through `Sweep`, which runs a
 * profile along a path and joins neighbouring rows; `Extrude` and `Decal` fill outlines with
 * `Fan`, and `Stroke` lays a ribbon along a path. These open a piece with `Begin` and append to
 * the shared point and index lists, so triangles are numbered from wherever the new points start.
 * Rods, capsules and the upward-facing flat shapes are built in a simple pose first, then passed
 * to `Aim` or `Turn`.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "content/kit/Model.h"

namespace brumvale {
namespace {

constexpr float kSoftEdge = 0.05f;
constexpr float kLargeRadius = 0.15f;
/// Lathe bends whose cosine is below this keep a crease.
constexpr float kCrease = 0.45f;

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// The right-hand side of a step, which is the outside of an anticlockwise outline.
Vec2 Outward(Vec2 from, Vec2 to) {
    // A step from (1, 0) up to (1, 2) gives (2, 0), normalised to (1, 0). The points must differ,
    // as a step of no length cannot be normalised.
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

Vec2 Mean(const Model::Outline& outline) {
    return std::accumulate(outline.begin(), outline.end(), Vec2(0)) / static_cast<float>(outline.size());
}

Model::Outline Rectangle(Vec2 low, Vec2 high) {
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

}  // namespace

Model::Outline StarOutline(float radius) {
    Model::Outline outline;
    // Corners are 36 degrees apart from 90 onwards, and the odd ones sit at half the radius to
    // form the notches.
    for (int i = 0; i < 10; ++i) outline.push_back(Direction(90 + 36.0f * i) * (i % 2 ? radius / 2 : radius));
    return outline;
}

// Both ends are included, so 2 steps yield three edges. A radius of 0 puts them all on the centre
// while their normals still fan out, which the paths below rely on.
std::vector<Model::Edge> Model::Arc(Vec2 centre, float radius, float from, float to, int steps) {
    std::vector<Edge> arc;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = Direction(from + (to - from) * i / steps);
        arc.push_back({centre + normal * radius, normal});
    }
    return arc;
}

// Positions all stay at the origin, so a profile's x alone sets the radius. A full turn yields
// `sides` + 1 edges, the last repeating the first to close the seam.
std::vector<Model::Edge> Model::Circle(int sides, float degrees) {
    return Arc({}, 0, 90 - degrees / 2, 90 + degrees / 2, sides);
}

std::vector<Model::Edge> Model::RoundedRectangle(Vec2 size, float radius, int steps) {
    std::vector<Edge> path;
    for (const float from : {0, 90, 180, 270}) {
        // Corners are pulled in by `radius`, and the profile must reach that far out to restore
        // the full size: width 2 with radius 0.2 puts them at x = 0.8 and -0.8.
        const Vec2 corner = glm::sign(Direction(from + 45)) * (size / 2.0f - radius);
        for (const Edge& edge : Arc(corner, 0, from, from + 90, steps)) path.push_back(edge);
    }
    path.push_back(path.front());
    return path;
}

// A profile's x is its distance outwards from the path.
Model& Model::Sweep(Color color, const std::vector<Edge>& profile, const std::vector<Edge>& path, Vec3 at) {
    Begin(at);
    const std::uint32_t row = path.size();
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const auto& [position, normal] = profile[i];
        for (std::size_t j = 0; j < row; ++j) {
            const Vec2 ground = path[j].position + path[j].normal * position.x;
            const Vec2 outward = path[j].normal * normal.x;
            const auto point = AddPoint({ground.x, position.y, ground.y}, {outward.x, normal.y, outward.y}, color);
            // `point - row` is the same place on the path one row back. The first row and first
            // column have nothing behind them to join.
            if (i == 0 || j == 0) continue;
            Triangle(point, point - 1, point - row - 1);
            Triangle(point, point - row - 1, point - row);
        }
    }
    // A path that encloses an area leaves a hole in the last row.
    const std::uint32_t top = points.size() - row;
    // Circle paths stop here, so their profiles must run to x = 0 themselves if the end is to be
    // closed.
    if (path.front().position == Vec2(0)) return *this;
    // The last column repeats the first and is left out. Only the last row gets this lid; the
    // first stays open.
    for (std::uint32_t j = 2; j + 1 < row; ++j) Triangle(top, top + j - 1, top + j);
    return *this;
}

Model& Model::Box(Color color, Vec3 size, Vec3 at) {
    return Extrude(color, Rectangle({-size.x / 2, 0}, {size.x / 2, size.y}), size.z, at);
}

Model& Model::Rounded(Color color, Vec3 size, float radius, Vec3 at) {
    const int steps = radius > kLargeRadius ? 2 : 1;
    auto profile = Arc({0, radius}, radius, -90, 0, steps);
    for (const Edge& edge : Arc({0, size.y - radius}, radius, 0, 90, steps)) profile.push_back(edge);
    Sweep(color, profile, RoundedRectangle({size.x, size.z}, radius, steps), at);
    const std::uint32_t corner = steps + 1;
    // The profile starts at x = 0, so the points of each corner coincide in the first row and one
    // from each closes the underside. With 1 step those are points 0, 2, 4 and 6.
    Triangle(pieceStart, pieceStart + corner, pieceStart + 2 * corner);
    Triangle(pieceStart, pieceStart + 2 * corner, pieceStart + 3 * corner);
    return *this;
}

Model& Model::Slab(Color color, Vec3 size, float radius, Vec3 at) {
    // Half the height leaves room for the side below the soft edge, and `radius` keeps the
    // profile's x from going negative. A slab 0.06 high gets 0.03.
    const float soft = std::min({kSoftEdge, size.y / 2, radius});
    auto profile = Arc({radius - soft, size.y - soft}, soft, 0, 90, 1);
    profile.insert(profile.begin(), {{radius, 0}, {1, 0}});
    return Sweep(color, profile, RoundedRectangle({size.x, size.z}, radius, radius > kLargeRadius ? 3 : 2), at);
}

Model& Model::Cylinder(Color color, float radius, float height, Vec3 at, int sides) {
    return Cone(color, radius, radius, height, at, sides);
}

Model& Model::Cone(Color color, float radius, float topRadius, float height, Vec3 at, int sides) {
    const Vec2 low{radius, 0}, high{topRadius, height}, side = Outward(low, high), up{0, 1};
    // Both rims are listed twice, once with the normal of the flat end and once with that of the
    // side, so the shading breaks sharply there.
    return Sweep(color, {{{}, -up}, {low, -up}, {low, side}, {high, side}, {high, up}, {{0, height}, up}},
                 Circle(sides), at);
}

Model& Model::Puck(Color color, float radius, float height, Vec3 at, int sides) {
    const float soft = std::min(kSoftEdge, height / 2);
    const Vec2 out{1, 0}, up{0, 1};
    return Sweep(color,
                 {{{radius, 0}, out}, {{radius, height - soft}, out}, {{radius - soft, height}, up}, {{0, height}, up}},
                 Circle(sides), at);
}

Model& Model::Dome(Color color, float radius, Vec3 at, int sides) {
    return Sweep(color, Arc({}, radius, 0, 90, std::max(2, sides / 4)), Circle(sides), at);
}

Model& Model::Sphere(Color color, float radius, Vec3 at, int sides) {
    return Sweep(color, Arc({}, radius, -90, 90, sides / 2 + 1), Circle(sides), at);
}

Model& Model::Torus(Color color, float radius, float tube, Vec3 at, int sides, float degrees) {
    // A tube of 0.4 gets 10 steps, 0.1 gets 6 and 0.05 gets 4.
    const int steps = tube > 2 * kLargeRadius ? 10 : tube > kSoftEdge ? 6 : 4;
    return Sweep(color, Arc({radius, 0}, tube, 0, 360, steps), Circle(sides, degrees), at);
}

Model& Model::Rod(Color color, float radius, Vec3 from, Vec3 to, int sides) {
    return Cylinder(color, radius, glm::distance(from, to), from, sides).Aim(to - from);
}

Model& Model::Capsule(Color color, float radius, Vec3 from, Vec3 to, int sides) {
    // The half spheres are centred on the two ends, so the capsule reaches `radius` beyond each.
    // The straight side is the quad between the two arcs.
    auto profile = Arc({}, radius, -90, 0, 2);
    for (const Edge& edge : Arc({0, glm::distance(from, to)}, radius, 0, 90, 2)) profile.push_back(edge);
    return Sweep(color, profile, Circle(sides), from).Aim(to - from);
}

Model& Model::Lathe(Color color, const Outline& profile, Vec3 at, int sides, float degrees) {
    std::vector<Edge> edges;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 normal = Outward(profile[i - 1], profile[i]);
        // The last edge still holds the previous step's own normal. A bend under about 63 degrees
        // blends the two normals in one edge; a sharper one, such as a right angle with a cosine
        // of 0, repeats the position with the new normal.
        if (i > 1 && glm::dot(edges.back().normal, normal) > kCrease) {
            edges.back().normal = glm::normalize(edges.back().normal + normal);
        } else {
            edges.push_back({profile[i - 1], normal});
        }
        edges.push_back({profile[i], normal});
    }
    return Sweep(color, edges, Circle(sides, degrees), at);
}

void Model::Fan(Color color, const Outline& outline, float z, float facing) {
    const std::uint32_t first = points.size(), count = outline.size();
    for (const Vec2& corner : outline) AddPoint({corner, z}, {0, 0, facing}, color);
    // Up to four corners fan out from the first, which saves the centre point: a rectangle takes
    // two triangles instead of four.
    if (count <= 4) {
        for (std::uint32_t i = 2; i < count; ++i) Triangle(first, first + i - 1, first + i);
        return;
    }
    const auto centre = AddPoint({Mean(outline), z}, {0, 0, facing}, color);
    for (std::uint32_t i = 0; i < count; ++i) Triangle(centre, first + i, first + (i + 1) % count);
}

Model& Model::Extrude(Color color, const Outline& outline, float depth, Vec3 at) {
    Begin(at);
    Fan(color, outline, -depth / 2, -1);
    Fan(color, outline, depth / 2, 1);
    const Vec2 centre = Mean(outline);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& from = outline[i];
        const Vec2& to = outline[(i + 1) % outline.size()];
        const Vec2 side = Outward(from, to);
        // Flipping a normal that points at the mean lets the outline run either way round. Each
        // side has four points of its own, so the edges between sides stay sharp.
        const Vec3 normal{glm::dot(side, from - centre) < 0 ? -side : side, 0};
        const std::uint32_t first = points.size();
        for (const Vec2& corner : {from, to}) {
            for (const float z : {-depth / 2, depth / 2}) AddPoint({corner, z}, normal, color);
        }
        Triangle(first, first + 1, first + 2);
        Triangle(first + 1, first + 2, first + 3);
    }
    return *this;
}

Model& Model::Quad(Color color, Vec2 size, Vec3 at) {
    return Panel(color, size, at).Turn(90);
}

Model& Model::Disc(Color color, float radius, Vec3 at, int sides) {
    return Dot(color, radius, at, sides).Turn(90);
}

Model& Model::Panel(Color color, Vec2 size, Vec3 at) {
    return Decal(color, Rectangle(-size / 2.0f, size / 2.0f), at);
}

Model& Model::Dot(Color color, float radius, Vec3 at, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(Direction(360.0f * i / sides) * radius);
    return Decal(color, outline, at);
}

Model& Model::Decal(Color color, const Outline& outline, Vec3 at) {
    Begin(at);
    Fan(color, outline, 0, -1);
    return *this;
}

Model& Model::Stroke(Color color, const Outline& path, float width, Vec3 at) {
    constexpr float kSharpestMitre = 0.6f;
    Begin(at);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool first = i == 0, last = i + 1 == path.size();
        const Vec2 before = first ? Outward(path[0], path[1]) : Outward(path[i - 1], path[i]);
        const Vec2 across = glm::normalize(before + (last ? before : Outward(path[i], path[i + 1])));
        // The cosine of half the bend lengthens the offset to keep the ribbon's width: about 1.41
        // times at a right angle. The floor of 0.6 caps it at 1.67 times, so sharp bends grow no
        // long spikes.
        const Vec2 half = across * (width / 2 / std::max(kSharpestMitre, glm::dot(across, before)));
        // `before` turned a quarter is the direction of travel, so both ends run on by half the
        // width. The path needs at least two points.
        const Vec2 overshoot = Vec2(-before.y, before.x) * (first ? -width / 2 : last ? width / 2 : 0);
        AddPoint({path[i] + overshoot - half, 0}, -kForward, color);
        const auto point = AddPoint({path[i] + overshoot + half, 0}, -kForward, color);
        if (first) continue;
        Triangle(point, point - 1, point - 2);
        Triangle(point - 1, point - 2, point - 3);
    }
    return *this;
}

}  // namespace brumvale
