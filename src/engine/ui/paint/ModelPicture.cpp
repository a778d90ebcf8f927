/*
 * Draws a mesh on the CPU, triangle by triangle. Vertices are first turned, lit and scaled to
 * pixels, keeping their order so that the mesh's indices still find them. The triangles are then
 * filled in mesh order against a depth buffer laid out like the picture, so hidden parts need no
 * sorting. All of it happens at twice the asked size, and halving the result smooths the edges.
 */
#include "engine/ui/paint/ModelPicture.h"

#include <limits>

namespace brumvale {
namespace {

constexpr float kPitch = 28;
constexpr float kAmbient = 0.66f;
constexpr float kSunlight = 0.42f;
/// The share of the picture that the model spans.
constexpr float kCoverage = 0.96f;
constexpr float kFar = std::numeric_limits<float>::max();

/// Pixels in x and y, depth in z.
struct Corner {
    Vec3 position;
    Vec3 color;
};

std::vector<Corner> Project(const Mesh& mesh, float yaw, float pixels) {
    // The normals are turned along with the positions, so the sun stays put relative to the viewer
    // while the model spins.
    const glm::mat3 turn = glm::mat3_cast(Euler(-kPitch, 0, 0) * Yaw(yaw));
    const Vec3 toSun = glm::normalize(Vec3(-0.45f, 0.75f, -0.6f));
    std::vector<Corner> corners;
    Vec2 low(kFar);
    Vec2 high(-kFar);
    for (const Vertex& vertex : mesh.Vertices()) {
        const float light = kAmbient + kSunlight * glm::max(0.0f, glm::dot(turn * vertex.normal, toSun));
        // Full sun gives 0.66 + 0.42 = 1.08, so bright colours can pass 255 and are capped; a 200
        // becomes 132 in shade and 216 in full sun.
        corners.push_back({turn * vertex.position, glm::min(Vec3(vertex.color) * light, 255.0f)});
        low = glm::min(low, Vec2(corners.back().position));
        high = glm::max(high, Vec2(corners.back().position));
    }
    // The longer side decides the scale. The floor keeps a mesh without extent from dividing by
    // zero.
    const float scale = kCoverage * pixels / glm::max(glm::max(high.x - low.x, high.y - low.y), 1e-6f);
    for (Corner& corner : corners) {
        // Centring leaves 2% of the picture free on each side, so `Fill` can index pixels without
        // bounds checks.
        corner.position = (corner.position - Vec3((low + high) / 2.0f, 0)) * scale + pixels / 2;
    }
    return corners;
}

/// Twice the signed area of the triangle from, to, (x, y).
float Side(const Vec3& from, const Vec3& to, float x, float y) {
    return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
}

void Fill(const Corner& a, const Corner& b, const Corner& c, Bitmap& picture, std::vector<float>& depths) {
    const float area = Side(a.position, b.position, c.position.x, c.position.y);
    const bool facesAway = area >= 0;
    // Also drops triangles of no area, which would divide by zero below.
    if (facesAway) return;

    const glm::ivec2 low(glm::min(glm::min(a.position, b.position), c.position));
    const glm::ivec2 high(glm::max(glm::max(a.position, b.position), c.position));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Each weight is the share of the area opposite its corner. The area is negative here,
            // so inside the triangle all three are positive and add up to one.
            const float wa = Side(b.position, c.position, px, py) / area;
            const float wb = Side(c.position, a.position, px, py) / area;
            const float wc = Side(a.position, b.position, px, py) / area;
            if (wa < 0 || wb < 0 || wc < 0) continue;

            const float depth = wa * a.position.z + wb * b.position.z + wc * c.position.z;
            float& nearest = depths[y * picture.Size().x + x];
            // Smaller is nearer; at equal depth the later triangle wins.
            if (depth > nearest) continue;
            nearest = depth;
            picture.At(x, y) = PackedColor(glm::min(wa * a.color + wb * b.color + wc * c.color, 255.0f), 255);
        }
    }
}

}  // namespace

Bitmap ModelPicture(const Mesh& mesh, float yaw, int pixels) {
    const int side = 2 * pixels;
    Bitmap picture({side, side});
    std::vector<float> depths(static_cast<std::size_t>(side) * side, kFar);
    const std::vector<Corner> corners = Project(mesh, yaw, static_cast<float>(side));
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Fill(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]], picture, depths);
    }
    return picture.Halved();
}

}  // namespace brumvale
