#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace brumvale {

/// Coloured primitives merged into one rigid shape.
///
/// Each shape call adds a piece and the calls under "the last piece" then work on it, so a table leg is
/// `model.Cylinder(kWood, 0.1f, 1, {0.8f, 0, 0}).Around(4)`. A shape stands on `at` unless it says otherwise.
class Model {
public:
    struct Point {
        Vec3 position;
        Vec3 normal;
        Color color;
    };
    using Outline = std::vector<Vec2>;

    Model& Box(Color color, Vec3 size, Vec3 at = {});
    /// A box with every edge rounded. Radii above 0.15 get more triangles.
    Model& Rounded(Color color, Vec3 size, float radius, Vec3 at = {});
    /// A box whose corners are round seen from above, with a soft top edge.
    Model& Slab(Color color, Vec3 size, float radius, Vec3 at = {});
    Model& Cylinder(Color color, float radius, float height, Vec3 at = {}, int sides = 12);
    Model& Cone(Color color, float radius, float topRadius, float height, Vec3 at = {}, int sides = 12);
    /// A cylinder with a soft top edge.
    Model& Puck(Color color, float radius, float height, Vec3 at = {}, int sides = 16);
    Model& Dome(Color color, float radius, Vec3 at = {}, int sides = 12);
    /// Centred on `at`.
    Model& Sphere(Color color, float radius, Vec3 at = {}, int sides = 10);
    /// Lies flat, centred on `at`. Less than a full turn gives an arc that is centred on +z.
    Model& Torus(Color color, float radius, float tube, Vec3 at = {}, int sides = 14, float degrees = 360);
    Model& Rod(Color color, float radius, Vec3 from, Vec3 to, int sides = 6);
    /// A rod with round ends.
    Model& Capsule(Color color, float radius, Vec3 from, Vec3 to, int sides = 6);
    /// Spins (radius, height) points, listed from the bottom outwards and up, about y. Sharp bends stay sharp.
    Model& Lathe(Color color, const Outline& profile, Vec3 at = {}, int sides = 12, float degrees = 360);
    /// An (x, y) outline given depth along z. Every corner must be in sight of the mean of the corners.
    Model& Extrude(Color color, const Outline& outline, float depth, Vec3 at = {});

    // Flat shapes are centred on `at` and have one side. These face up...
    Model& Quad(Color color, Vec2 size, Vec3 at = {});
    Model& Disc(Color color, float radius, Vec3 at = {}, int sides = 12);
    // ...and these face -z.
    Model& Panel(Color color, Vec2 size, Vec3 at = {});
    Model& Dot(Color color, float radius, Vec3 at = {}, int sides = 8);
    Model& Decal(Color color, const Outline& outline, Vec3 at = {});
    Model& Stroke(Color color, const Outline& path, float width, Vec3 at = {});

    /// Adds all of `other` as one piece.
    Model& Add(const Model& other, Vec3 at = {}, float yaw = 0);

    // The last piece. `Turn` and `Scale` keep its `at` in place; copies become part of the piece.
    Model& Turn(float pitch, float yaw = 0, float roll = 0);
    Model& Scale(Vec3 scale);
    Model& Scale(float scale) { return Scale(Vec3(scale)); }
    /// Adds its reflection across x = 0.
    Model& Mirror() { return Reflect({-1, 1, 1}); }
    /// Adds its reflection across z = 0.
    Model& MirrorZ() { return Reflect({1, 1, -1}); }
    Model& Repeat(int count, Vec3 step);
    /// Makes `count` of it, evenly spread about the model's y axis.
    Model& Around(int count);
    /// Swings it about the model's y axis.
    Model& Orbit(float yaw);
    /// Blends its colour into `color` towards its top.
    Model& Fade(Color color);

    const std::vector<Point>& Points() const { return points; }
    /// Three to a triangle, clockwise seen from outside.
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

private:
    /// A point of a profile, or of the path it is swept along, with the way it faces.
    struct Edge {
        Vec2 position;
        Vec2 normal;
    };

    void Begin(Vec3 at);
    std::uint32_t AddPoint(Vec3 offset, Vec3 normal, Color color);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Fan(Color color, const Outline& outline, float z, float facing);
    Model& Sweep(Color color, const std::vector<Edge>& profile, const std::vector<Edge>& path, Vec3 at);
    Model& Aim(Vec3 direction);
    Model& Reflect(Vec3 scale);
    void Apply(const Mat4& matrix, std::size_t from);
    void Copy(const std::vector<Mat4>& placements);

    static std::vector<Edge> Circle(int sides, float degrees = 360);
    static std::vector<Edge> RoundedRectangle(Vec2 size, float radius, int steps);
    static std::vector<Edge> Arc(Vec2 centre, float radius, float from, float to, int steps);

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
    std::size_t pieceStart = 0;
    std::size_t pieceIndexStart = 0;
    Vec3 pivot{0};
};

/// A star of five points, tip up, for `Extrude` and `Decal`.
Model::Outline StarOutline(float radius);

}  // namespace brumvale
