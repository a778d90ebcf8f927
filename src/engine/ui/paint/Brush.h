#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/UiDrawList.h"

namespace brumvale {

/// What an element's ancestors have done to its looks.
struct Wash {
    Color tint;
    bool greyed = false;
    bool depthTested = false;
};

/// Turns the graphics of one element into quads.
class Brush {
public:
    Brush(UiDrawList& list, Fonts& fonts, Atlas& atlas, const Frame& frame, const Wash& wash);

    void Draw(const Image& image);
    void Draw(const Text& text);

private:
    /// The side of a line that is kept: where `dot(line, (x, y, 1))` is positive.
    struct Cut {
        Vec3 first{0, 0, 1};
        Vec3 second{0, 0, 1};
        bool either = false;
    };

    struct Quad {
        Paint paint;
        Region area;
        Region points;
        Color top;
        Color bottom;
        Vec4 shape{0};
        float blur = 0;
        Cut cut;
    };

    static Cut Sector(Vec2 center, float fromDegrees, float degrees);
    static Cut FillCut(const Image& image, const Region& box);

    void DrawShape(const Image& image);
    void DrawPicture(const Sprite& sprite, const Region& box, Color color, const Cut& cut);
    void DrawLetter(const Atlas::Letter& letter, Vec2 pen, float size, float fatten, Color color);
    void Add(const Quad& quad);

    UiDrawList& list_;
    Fonts& fonts_;
    Atlas& atlas_;
    const Frame& frame_;
    const Wash& wash_;
    Vec2 pixelsPerUnit_;
};

}  // namespace brumvale
