/*
 * Checks the way from text to pixels: laying out and decoding characters, gathering the visible
 * elements of a screen into batches, and drawing a partly filled image offscreen. The layout and
 * decoding tests need no engine; the others build a small screen in the scene first.
 */
#include "content/kit/UiKit.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/paint/TextLayout.h"
#include "engine/ui/paint/UiPainter.h"
#include "host/render/Offscreen.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

using namespace ui;
using UiPaintTest = EngineFixture;

TEST(TextLayoutTest, WrapsAtSpacesAndShrinksIntoItsBox) {
    Fonts fonts;
    const Region box{{0, 0}, {200, 120}};
    const TextLayout wrapped = LayOutText("one <b>two</b> three ⚙️", {.size = 40, .wrap = true}, box, fonts);
    // Tags and the spaces here make no characters: 3 + 3 + 5 letters and one emoji are 12, so
    // index 5 is the last letter of "two".
    ASSERT_EQ(wrapped.characters.size(), 12u);
    EXPECT_EQ(wrapped.size, 40);
    EXPECT_TRUE(wrapped.characters[5].bold && !wrapped.characters[6].bold);
    EXPECT_EQ(wrapped.characters[5].pen.y, wrapped.characters[0].pen.y);
    // Heights grow upwards, so the next line has the smaller y.
    EXPECT_LT(wrapped.characters[6].pen.y, wrapped.characters[5].pen.y);
    EXPECT_TRUE(wrapped.characters.back().metrics.isEmoji);

    for (const bool wrap : {false, true}) {
        // Sixty letters without a space cannot wrap at one, so the text has to shrink. The line
        // break makes no character: 60 + 3 = 63.
        const TextLayout shrunk =
            LayOutText(std::string(60, 'w').append("\nend"), {.size = 40, .wrap = wrap}, box, fonts);
        ASSERT_EQ(shrunk.characters.size(), 63u);
        for (const auto& character : shrunk.characters) {
            const Vec2 extent = Vec2(character.metrics.advance, Fonts::kCapHeight) * shrunk.size;
            EXPECT_TRUE(box.Grown(0.01f).Contains(character.pen) && box.Grown(0.01f).Contains(character.pen + extent));
        }
    }
}

TEST(Utf8Test, SurvivesMalformedText) {
    EXPECT_EQ(DecodeUtf8("é€🍩"), U"é€🍩");
    // A stray continuation byte, a sequence cut short after two of its three bytes, and the bytes
    // ff and f0 each become one question mark.
    EXPECT_EQ(DecodeUtf8("\x80z\xe2\x82z\xff\xf0"), U"?z?z??");
}

TEST_F(UiPaintTest, OnlyWhatIsShownIsPaintedAndInOneBatch) {
    const Screen screen = AddScreen(Scene::Root(), "Screen", order::kHud);
    AddIcon(screen.root, Sized(100, 100), "🍩");
    AddLabel(screen.root, Sized(300, 100), "a b");
    AddPlate(screen.root, Sized(100, 100)).SetEnabled(false);
    AddPlate(screen.root, At(2000, 0, 100, 100));
    AddPlate(AddScreen(screen.root, "Nested", order::kPanels).root, Sized(100, 100));

    UiPainter painter;
    // One quad for the icon, two for the letters of "a b" and one for the nested plate. The
    // disabled plate and the one at x = 2000 add none.
    EXPECT_THAT(painter.PaintFrame().batches, testing::ElementsAre(testing::Field(&UiBatch::quadCount, 4)));
    EXPECT_EQ(painter.TakePatches().size(), 3u);
    // Painting the same again needs no new patches.
    painter.PaintFrame();
    EXPECT_TRUE(painter.TakePatches().empty());

    screen.canvas.SetEnabled(false);
    EXPECT_TRUE(painter.PaintFrame().vertices.empty());
}

TEST_F(UiPaintTest, ARadialFillRunsClockwiseFromTheTop) {
    constexpr int kSide = 108;
    Offscreen offscreen(kSide, kSide, Quality::Low);
    Object& root = AddScreen(Scene::Root(), "Screen", order::kHud).root;
    // Black behind the red dial, so the red channel alone tells whether a pixel is filled.
    AddImage(root, Stretch(), {}, Rgb(0x000000));
    Image& dial = AddImage(root, Stretch(), Sprite::Circle(), Rgb(0xff0000));
    dial.fillMethod = FillMethod::Radial;

    for (const auto& [amount, expected] : {std::pair{0.25f, "#..."}, {0.75f, "###."}, {1.0f, "####"}}) {
        dial.fillAmount = amount;
        const std::vector<PackedColor> pixels = offscreen.Capture();
        std::string quarters;
        // One point in each quarter, clockwise from the top right; rows count from the bottom. A
        // fill of 0.75 reaches the first three.
        for (const auto& [x, y] : {std::pair{80, 80}, {80, 30}, {30, 30}, {30, 80}}) {
            quarters += pixels[y * kSide + x].r > 127 ? '#' : '.';
        }
        EXPECT_EQ(quarters, expected);
    }
}

}  // namespace
}  // namespace brumvale
