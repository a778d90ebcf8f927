/*
 * Grows a mesh piece by piece and lets later calls reshape the latest piece. Begin marks where a
 * piece starts in the points and indices and sets its pivot; Turn, Scale, Aim, Orbit and Fade then
 * change the points from that mark on, while Reflect, Repeat and Around add copies through Copy.
 * Copies join the same piece, so the next call acts on the original and its copies together.
 */
#include "content/kit/Model.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>
#include <glm/gtx/transform.hpp>
#include <span>

namespace brumvale {

Model& Model::Add(const Model& other, Vec3 at, float yaw) {
    Begin(at);
    points.insert(points.end(), other.points.begin(), other.points.end());
    // The other model counts its points from 0, so its indices move up by the number of points
    // already here.
    for (const auto index : other.indices) indices.push_back(index + pieceStart);
    Apply(Compose(at, Yaw(yaw), Vec3(1)), pieceStart);
    return *this;
}

Model& Model::Turn(float pitch, float yaw, float roll) {
    // Read from the right: the pivot goes to the origin, the piece turns there and goes back.
    Apply(Compose(pivot, Euler(pitch, yaw, roll), Vec3(1)) * glm::translate(-pivot), pieceStart);
    return *this;
}

Model& Model::Scale(Vec3 scale) {
    // No part of the scale may be 0, since Apply inverts the matrix for the normals.
    Apply(Compose(pivot, kNoRotation, scale) * glm::translate(-pivot), pieceStart);
    return *this;
}

Model& Model::Aim(Vec3 direction) {
    // Takes the piece to be built along the up axis; the direction must have a length.
    Apply(Compose(pivot, glm::rotation(kUp, glm::normalize(direction)), Vec3(1)) * glm::translate(-pivot), pieceStart);
    return *this;
}

Model& Model::Orbit(float yaw) {
    Apply(glm::mat4_cast(Yaw(yaw)), pieceStart);
    // The orbit runs about the model's origin, so the pivot travels along and a later Turn still
    // uses the piece's own centre.
    pivot = Yaw(yaw) * pivot;
    return *this;
}

Model& Model::Reflect(Vec3 scale) {
    Copy({glm::scale(scale)});
    return *this;
}

Model& Model::Repeat(int count, Vec3 step) {
    std::vector<Mat4> placements;
    // The count includes the original: 3 adds copies at one and two steps, and 1 adds none.
    for (int i = 1; i < count; ++i) placements.push_back(glm::translate(step * static_cast<float>(i)));
    Copy(placements);
    return *this;
}

Model& Model::Around(int count) {
    std::vector<Mat4> placements;
    for (int i = 1; i < count; ++i) placements.push_back(glm::mat4_cast(Yaw(360.0f * i / count)));
    Copy(placements);
    return *this;
}

Model& Model::Fade(Color color) {
    const auto piece = std::span(points).subspan(pieceStart);
    const auto [lowest, highest] = std::ranges::minmax(piece, {}, [](const Point& point) { return point.position.y; });
    const float height = highest.position.y - lowest.position.y;
    // The lowest point gets a share of 0 and the highest 1. The piece must have some height,
    // because the share is divided by it.
    for (Point& point : piece) point.color = point.color.Mixed(color, (point.position.y - lowest.position.y) / height);
    return *this;
}

void Model::Begin(Vec3 at) {
    pieceStart = points.size();
    pieceIndexStart = indices.size();
    pivot = at;
}

std::uint32_t Model::AddPoint(Vec3 offset, Vec3 normal, Color color) {
    points.push_back({pivot + offset, normal, color});
    return points.size() - 1;
}

// The normals say which side is outside, so no shape has to mind its winding. Triangles without area are left out.
void Model::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float kNoArea = 1e-13f;
    // The length of this product is twice the triangle's area, and its direction shows which way
    // the corners wind.
    const Vec3 facing = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    if (SquaredLength(facing) < kNoArea) return;
    if (glm::dot(facing, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Model::Apply(const Mat4& matrix, std::size_t from) {
    const glm::mat3 linear(matrix);
    const Vec3 shift = matrix[3];
    // The inverse transpose keeps normals upright on their surface under an uneven scale, where
    // the plain matrix would tilt them.
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));
    for (Point& point : std::span(points).subspan(from)) {
        point.position = linear * point.position + shift;
        point.normal = glm::normalize(normals * point.normal);
    }
}

void Model::Copy(const std::vector<Mat4>& placements) {
    // Copied out first, because inserting may move the storage of `points`.
    const std::vector piece(points.begin() + pieceStart, points.end());
    const std::size_t indexEnd = indices.size();
    for (const Mat4& placement : placements) {
        const std::size_t start = points.size();
        points.insert(points.end(), piece.begin(), piece.end());
        Apply(placement, start);

        const std::uint32_t shift = start - pieceStart;
        // A mirror image reverses the winding, so the second and third index change places: (a, b,
        // c) becomes (a, c, b).
        const int flip = glm::determinant(placement) < 0 ? 1 : 0;
        for (std::size_t i = pieceIndexStart; i < indexEnd; i += 3) {
            indices.insert(indices.end(),
                           {indices[i] + shift, indices[i + 1 + flip] + shift, indices[i + 2 - flip] + shift});
        }
    }
}

}  // namespace brumvale
