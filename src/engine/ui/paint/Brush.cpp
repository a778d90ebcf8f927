/*
 * Turns an image or a text into quads, four vertices each, appended to the shared draw list. The
 * constructor measures how many screen pixels a unit spans, which sets the atlas size of pictures
 * and the margin of smoothed edges. Shapes, pictures and letters each work out their area,
 * sampling points and cut in the frame's units, and Add then applies the wash and transforms them
 * to clip space.
 */
#include "engine/ui/paint/Brush.h"

#include <cmath>

#include "engine/ui/paint/TextLayout.h"

namespace brumvale {
namespace {

/// In ems.
constexpr float kBoldWeight = 0.022f;
/// An outline hangs this share of its width low, as a hint of a shadow.
constexpr float kOutlineDrop = 0.25f;

/// Keeps the side of the line through `point` that `normal` points to.
Vec3 Through(Vec2 point, Vec2 normal) {
    // The result is positive on the kept side: point (3, 0) with normal (1, 0) gives (1, 0, -3),
    // which is 2 at x = 5.
    return {normal, -glm::dot(normal, point)};
}

/// A bar's fill keeps its rounded end: the box itself is shortened, though never to less than its corners need.
Region FilledBox(const Image& image, Region box, float radius) {
    if (image.fillMethod == FillMethod::Radial || image.sprite.rim > 0) return box;
    const int axis = image.fillMethod == FillMethod::Horizontal ? 0 : 1;
    // A 100 by 20 bar with radius 10 filled to 0.05 stays 20 long here, and FillCut trims it at 5.
    box.max[axis] = box.min[axis] + glm::max(box.Size()[axis] * Clamp01(image.fillAmount), 2 * radius);
    return box;
}

}  // namespace

Brush::Brush(UiDrawList& list, Fonts& fonts, Atlas& atlas, const Frame& frame, const Wash& wash)
    : list_(list), fonts_(fonts), atlas_(atlas), frame_(frame), wash_(wash) {
    const Vec2 origin = frame.ToScreen({0, 0});
    const Vec2 steps(glm::distance(origin, frame.ToScreen({1, 0})), glm::distance(origin, frame.ToScreen({0, 1})));
    // The floor keeps later divisions by it finite when the frame is squashed to nothing.
    pixelsPerUnit_ = glm::max(steps, 1e-3f);
}

void Brush::Draw(const Image& image) {
    if (image.fillAmount <= 0 || frame_.box.IsEmpty()) return;
    if (image.sprite.kind == Sprite::Kind::Emoji || image.sprite.kind == Sprite::Kind::Model) {
        DrawPicture(image.sprite, frame_.box, image.color, FillCut(image, frame_.box));
    } else {
        DrawShape(image);
    }
}

void Brush::Draw(const Text& text) {
    const auto [characters, size] = LayOutText(text.GetText(), text.style, frame_.box, fonts_);
    // All the outlines go first, so that none covers its neighbour's letter.
    for (const auto& [code, bold, metrics, pen] : characters) {
        if (text.outline <= 0 || metrics.isEmoji) continue;
        DrawLetter(atlas_.LetterOf(code), pen - Vec2(0, kOutlineDrop * text.outline * size), size,
                   text.outline + (bold ? kBoldWeight : 0),
                   text.outlineColor.WithAlpha(text.outlineColor.a * text.color.a));
    }
    for (const auto& [code, bold, metrics, pen] : characters) {
        if (metrics.isEmoji) {
            const Vec2 center = pen + Vec2(metrics.advance, Fonts::kCapHeight) * size / 2.0f;
            DrawPicture({.kind = Sprite::Kind::Emoji, .emoji = code},
                        Region{center, center}.Grown(Fonts::kEmojiWidth * size / 2), Color{}.WithAlpha(text.color.a),
                        {});
        } else {
            DrawLetter(atlas_.LetterOf(code), pen, size, bold ? kBoldWeight : 0, text.color);
        }
    }
}

// Angles run clockwise from straight up. From 0 over 90 degrees, the lines keep x > 0 and y > 0,
// the upper right quarter. Past 180 the two half-planes must be joined, not intersected: 270 keeps
// x > 0 or y < 0.
Brush::Cut Brush::Sector(Vec2 center, float fromDegrees, float degrees) {
    const auto clockwiseOf = [](float angle) {
        return Vec2(std::cos(glm::radians(angle)), -std::sin(glm::radians(angle)));
    };
    return {Through(center, clockwiseOf(fromDegrees)), Through(center, -clockwiseOf(fromDegrees + degrees)),
            degrees > 180};
}

Brush::Cut Brush::FillCut(const Image& image, const Region& box) {
    // A full image gets the default cut, whose lines are 1 everywhere and so keep all of it.
    if (image.fillAmount >= 1) return {};
    if (image.fillMethod == FillMethod::Radial) return Sector(box.Center(), 0, 360 * image.fillAmount);
    return {Through(box.At(Vec2(image.fillAmount)),
                    image.fillMethod == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1))};
}

void Brush::DrawShape(const Image& image) {
    const Sprite& sprite = image.sprite;
    const Vec2 size = frame_.box.Size();
    const float radius = glm::min(sprite.radius, glm::min(size.x, size.y) / 2);
    const Region box = FilledBox(image, frame_.box, radius);
    const Vec2 center = box.Center();

    Region drawn = box;
    Cut cut = FillCut(image, frame_.box);
    if (sprite.kind == Sprite::Kind::Triangle) {
        const Vec2 apex = box.At({0.5f, 1});
        // The normals are square to the edges from the apex to the bottom corners, and point
        // inwards.
        cut = {Through(apex, {size.y, -size.x / 2}), Through(apex, {-size.y, -size.x / 2})};
    } else if (sprite.wedgeDegrees > 0) {
        cut = Sector(center, -sprite.wedgeDegrees / 2, sprite.wedgeDegrees);
        const float halfWidth = std::sin(glm::radians(sprite.wedgeDegrees / 2)) * radius;
        // A wedge of up to 180 degrees lies above the centre, so the quad shrinks to it: 60
        // degrees at radius 100 needs 50 to each side.
        if (!cut.either) drawn = {center - Vec2(halfWidth, 0), center + Vec2(halfWidth, size.y / 2)};
    }
    // Room for the smoothed edge.
    drawn = drawn.Grown(sprite.blur / 2 + 1 / glm::min(pixelsPerUnit_.x, pixelsPerUnit_.y));
    Add({Paint::Shape,
         drawn,
         {drawn.min - center, drawn.max - center},
         image.color * sprite.top,
         image.color * sprite.bottom,
         Vec4(box.Size() / 2.0f, radius, sprite.rim),
         sprite.blur,
         cut});
}

void Brush::DrawPicture(const Sprite& sprite, const Region& box, Color color, const Cut& cut) {
    const float side = glm::min(box.Size().x, box.Size().y);
    const Region texels = atlas_.PictureOf(sprite, side * glm::max(pixelsPerUnit_.x, pixelsPerUnit_.y));
    if (texels.IsEmpty()) return;
    // The height becomes `side` and the width keeps the picture's proportions: 40 by 20 texels at
    // side 10 are drawn 20 by 10.
    const Vec2 half = texels.Size() * (side / texels.Size().y / 2);
    Add({.paint = Paint::Picture,
         .area = {box.Center() - half, box.Center() + half},
         .points = texels,
         .top = color,
         .bottom = color,
         .cut = cut});
}

void Brush::DrawLetter(const Atlas::Letter& letter, Vec2 pen, float size, float fatten, Color color) {
    if (letter.texels.IsEmpty()) return;
    // The field reaches as far as the thickest outline; leaving out the rest saves most of a letter's pixels.
    const float edge = Fonts::kFieldEm / (size * glm::min(pixelsPerUnit_.x, pixelsPerUnit_.y)) + 1;
    // At one screen pixel per texel, `edge` is 2 texels. Never below 0, `spare` cannot widen the
    // quad beyond the field, and the same trim goes to texels and ems so that the letter keeps its
    // scale.
    const float spare = glm::max(0.0f, Fonts::kFieldSpread - fatten * Fonts::kFieldEm - edge);
    const Region ems = letter.ems.Grown(-spare / Fonts::kFieldEm);
    Add({Paint::Letter,
         {pen + ems.min * size, pen + ems.max * size},
         letter.texels.Grown(-spare),
         color,
         color,
         Vec4(2 * Fonts::kFieldSpread, fatten * Fonts::kFieldEm, 0, 0)});
}

void Brush::Add(const Quad& quad) {
    auto& batches = list_.batches;
    // Quads join the last batch while visible area and depth test match, so the draw order is
    // kept.
    if (batches.empty() || batches.back().scissor != frame_.visible ||
        batches.back().depthTested != wash_.depthTested) {
        batches.push_back({frame_.visible, wash_.depthTested});
    }
    ++batches.back().quadCount;

    const Vec4 style(static_cast<int>(quad.paint), quad.blur, quad.cut.either, wash_.greyed);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec3 local(quad.area.At(corner), 1);
        // Each cut is linear in the position, so its values at the corners interpolate exactly
        // across the quad.
        list_.vertices.push_back({frame_.toClip * Vec4(local.x, local.y, 0, 1),
                                  quad.points.At(corner),
                                  {glm::dot(quad.cut.first, local), glm::dot(quad.cut.second, local)},
                                  quad.shape,
                                  style,
                                  Pack((corner.y > 0 ? quad.top : quad.bottom) * wash_.tint)});
    }
}

}  // namespace brumvale
