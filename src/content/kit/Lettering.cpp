/*
 * Draws sign text as thick pen strokes. Each letter is looked up as strings of grid digits, the
 * digits become points around the centre of the text, and each stroke is added to one model that
 * is returned whole. Sizes are worked out in grid units and scaled by a single factor at the end.
 */
#include "content/kit/Lettering.h"

#include <map>
#include <sstream>

namespace brumvale {
namespace {

constexpr float kGridHeight = 6;
constexpr float kGridWidth = 4;
// A letter is 4 wide, so an advance of 6 leaves 2 units between the grids of neighbours, of which
// the pen takes up part.
constexpr float kAdvance = 6;
constexpr float kPen = 1.25f;

/// Strokes, set apart by spaces, as runs of x and y digits on a grid of 4 by 6.
std::string_view Glyph(char letter) {
    // "060040" for L reads as (0,6), (0,0), (4,0): down, then right. A run needs an even number of
    // digits, and one digit per coordinate limits the grid to 9.
    static const std::map<char, std::string_view> glyphs{{'A', "000415263544 4440 0242"},
                                                         {'B', "0006 063645443303 3342413000"},
                                                         {'C', "4536160501103041"},
                                                         {'D', "0006 0626354442312000"},
                                                         {'E', "46060040 0333"},
                                                         {'F', "460600 0333"},
                                                         {'G', "45361605011030414333"},
                                                         {'H', "0006 4046 0343"},
                                                         {'I', "2026 1030 1636"},
                                                         {'J', "4641301001"},
                                                         {'K', "0006 461340"},
                                                         {'L', "060040"},
                                                         {'M', "0006 062346 4640"},
                                                         {'N', "0006 0640 4046"},
                                                         {'O', "030516364541301001 0103"},
                                                         {'P', "00063645433202"},
                                                         {'Q', "030516364541301001 0103 3140"},
                                                         {'R', "00063645443303 2340"},
                                                         {'S', "453616050413334241301001"},
                                                         {'T', "0646 2620"},
                                                         {'U', "060110304146"},
                                                         {'V', "0620 2046"},
                                                         {'W', "0600 002340 4046"},
                                                         {'X', "0046 0640"},
                                                         {'Y', "062346 2320"},
                                                         {'Z', "0646 4600 0040"},
                                                         {'2', "05163645440100 0040"},
                                                         {'$', "4515041333423101 2620"},
                                                         {'-', "1333"},
                                                         {' ', ""}};
    // Throws std::out_of_range for a character without an entry, lower case included.
    return glyphs.at(letter);
}

}  // namespace

Model Lettering(Color color, std::string_view text, float height) {
    // The pen reaches half its width beyond the grid at top and bottom, so it counts towards the
    // height: 0.725 gives a unit of 0.1.
    const float unit = height / (kGridHeight + kPen);
    // The lower left corner of the first letter. Three letters span 6 * 2 + 4 = 16 units, so it
    // lies at (-8, -3).
    Vec2 corner{-(kAdvance * (text.size() - 1) + kGridWidth) / 2, -kGridHeight / 2};
    Model model;
    for (const char letter : text) {
        std::istringstream strokes{std::string(Glyph(letter))};
        // Splits at the spaces. The glyph of a space has no strokes, so it adds nothing but its
        // advance.
        for (std::string digits; strokes >> digits;) {
            Model::Outline path;
            for (std::size_t i = 0; i < digits.size(); i += 2) {
                // For a lone L the corner is (-2, -3), which puts the points at (-2, 3), (-2, -3)
                // and (2, -3) before scaling.
                path.push_back((corner + Vec2(digits[i] - '0', digits[i + 1] - '0')) * unit);
            }
            model.Stroke(color, path, kPen * unit);
        }
        corner.x += kAdvance;
    }
    return model;
}

}  // namespace brumvale
