/*
 * Finds texels for letters and pictures, rendering each on its first request and caching the
 * region. Add packs the pixels onto shelves of like height and queues them as patches for
 * TakePatches. Once something finds no room, its empty region stays cached until Clear starts
 * afresh.
 */
#include "engine/ui/paint/Atlas.h"

#include <bit>

#include "engine/ui/paint/ModelPicture.h"

namespace brumvale {
namespace {

constexpr float kSmallestPicture = 16;
constexpr float kLargestEmoji = 128;
constexpr float kLargestModel = 512;
/// How far a picture may be enlarged before the next size is used.
constexpr float kStretch = 1.1f;
constexpr int kShelfStep = 8;

}  // namespace

const Atlas::Letter& Atlas::LetterOf(char32_t code) {
    const auto [entry, isNew] = letters_.try_emplace(code);
    if (isNew) {
        const auto [field, corner] = fonts_.RenderLetter(code);
        entry->second = {Add(field), {corner, corner + Vec2(field.Size()) / float{Fonts::kFieldEm}}};
    }
    return entry->second;
}

Region Atlas::PictureOf(const Sprite& sprite, float pixels) {
    // Shown 140 pixels high, a model takes the 128 size, as 140 / 1.1 is 127; at 142 it takes 256.
    const float wanted = glm::clamp(pixels / kStretch, kSmallestPicture, sprite.mesh ? kLargestModel : kLargestEmoji);
    const int size = static_cast<int>(std::bit_ceil(static_cast<unsigned>(wanted)));
    const auto [entry, isNew] = pictures_.try_emplace({sprite.emoji, sprite.mesh, sprite.yaw, size});
    if (isNew) entry->second = Add(Render(sprite, size));
    return entry->second;
}

// References handed out by LetterOf dangle after this.
void Atlas::Clear() {
    letters_.clear();
    pictures_.clear();
    patches_.clear();
    shelves_.clear();
    top_ = 0;
    full_ = false;
}

Bitmap Atlas::Render(const Sprite& sprite, int pixels) {
    if (sprite.mesh) return ModelPicture(*sprite.mesh, sprite.yaw, pixels);
    Bitmap emoji = fonts_.RenderEmoji(sprite.emoji);
    while (emoji.Size().y >= 2 * pixels) emoji = emoji.Halved();
    return emoji;
}

Region Atlas::Add(const Bitmap& bitmap) {
    // The border keeps filtering from reaching the neighbours.
    Bitmap padded = bitmap.Padded(1);
    const glm::ivec2 size = padded.Size();
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    // Heights round up to a multiple of 8, so that near sizes share a shelf: 33 becomes 40. A new
    // height starts with its corner at kSize, which counts as full and so opens a shelf at `top_`.
    glm::ivec2& next = shelves_.try_emplace(height, kSize, 0).first->second;
    if (next.x + size.x > kSize) {
        if (top_ + height > kSize) {
            full_ = true;
            return {};
        }
        next = {0, std::exchange(top_, top_ + height)};
    }
    const glm::ivec2 corner = next;
    next.x += size.x;
    patches_.push_back({corner, std::move(padded)});
    return Region{corner, corner + size}.Grown(-1);
}

}  // namespace brumvale
