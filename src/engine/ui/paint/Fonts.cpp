/*
 * Loads the text and emoji fonts through FreeType and hands out advances and pixels for single
 * characters. Measure decides once per code which font serves it; its isEmoji answer tells Brush
 * whether to ask for an emoji picture or a letter field. Measuring and rendering load into the
 * same glyph slot of a face, so each copies what it needs before the next load.
 */
#include "engine/ui/paint/Fonts.h"

#include <ft2build.h>
#include <stdexcept>
#include <string>
#include FT_FREETYPE_H

#include "engine/ui/paint/DistanceField.h"

namespace brumvale {
namespace {

/// Letters are drawn this many times larger than their field.
constexpr int kOversampling = 4;
constexpr int kRenderEm = Fonts::kFieldEm * kOversampling;
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

FT_Face Open(FT_Library library, const char* file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file, 0, &face)) throw std::runtime_error(std::string("cannot read the font ") + file);
    return face;
}

Bitmap ToBitmap(const FT_Bitmap& source) {
    Bitmap bitmap({source.width, source.rows});
    const glm::ivec2 size = bitmap.Size();
    for (int y = 0; y < size.y; ++y) {
        // The source rows are read as running from the top, while Bitmap starts at the bottom; a
        // row may be padded, hence the pitch.
        const unsigned char* row = source.buffer + (size.y - 1 - y) * source.pitch;
        for (int x = 0; x < size.x; ++x) {
            // Grey coverage fills all four channels, giving white with its alpha multiplied in.
            bitmap.At(x, y) = source.pixel_mode == FT_PIXEL_MODE_BGRA
                                  ? PackedColor(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3])
                                  : PackedColor(row[x]);
        }
    }
    return bitmap;
}

}  // namespace

struct Fonts::Faces {
    /// Owns the faces too.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face text = nullptr;
    FT_Face emoji = nullptr;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    // Held before the fonts are opened, so that a throw from Open still frees the library.
    faces_->library.reset(library);
    faces_->text = Open(library, BRUMVALE_TEXT_FONT);
    faces_->emoji = Open(library, BRUMVALE_EMOJI_FONT);
    FT_Set_Pixel_Sizes(faces_->text, 0, kRenderEm);
    FT_Select_Size(faces_->emoji, 0);
}

Fonts::~Fonts() = default;

const Fonts::Metrics& Fonts::Measure(char32_t code) {
    const auto [entry, isNew] = metrics_.try_emplace(code);
    Metrics& metrics = entry->second;
    if (!isNew) return metrics;

    // A code in neither font is measured as the text font's missing-glyph sign.
    if (!FT_Get_Char_Index(faces_->text, code) && FT_Get_Char_Index(faces_->emoji, code)) {
        metrics = {kEmojiWidth, true};
    } else if (!FT_Load_Char(faces_->text, code, FT_LOAD_NO_HINTING)) {
        metrics.advance = static_cast<float>(faces_->text->glyph->advance.x) / kSubpixels / kRenderEm;
    }
    return metrics;
}

Fonts::Letter Fonts::RenderLetter(char32_t code) {
    if (FT_Load_Char(faces_->text, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) return {};
    const FT_GlyphSlotRec& glyph = *faces_->text->glyph;
    constexpr int kBorder = kFieldSpread * kOversampling;
    const Bitmap shape = ToBitmap(glyph.bitmap);
    // With a bitmap_top of 30 and 40 rows, the bitmap ends 10 below the baseline, and the border
    // goes further down.
    const Vec2 corner(glyph.bitmap_left - kBorder, glyph.bitmap_top - shape.Size().y - kBorder);
    return {DistanceField(shape.Padded(kBorder), kOversampling, kFieldSpread), corner / float{kRenderEm}};
}

Bitmap Fonts::RenderEmoji(char32_t code) {
    if (FT_Load_Char(faces_->emoji, code, FT_LOAD_COLOR | FT_LOAD_RENDER)) return {};
    return ToBitmap(faces_->emoji->glyph->bitmap);
}

}  // namespace brumvale
