/*
 * Follows text from bytes to glyphs: decoding UTF-8, parsing markup into styled characters, laying
 * them out in a box and drawing them into the shared font atlas. The layout tests look at boxes
 * and line counts, while the atlas test reads the stored distance values directly. No world is
 * needed for this.
 */
#include "engine/text/text_layout.hpp"
#include "support/geometry.hpp"

using namespace Engine;
using namespace testing;

namespace {

std::u32string Shown(std::string_view markup) {
    std::u32string shown;
    for (const StyledCharacter& character : RichText::Parse(markup).characters)
        shown += character.code;
    return shown;
}

float DistanceValue(const GlyphQuad& quad, Vec2 share) {
    const Bitmap& atlas = Fonts::Atlas()->Pixels();
    // The share runs from 0 to 1 across the quad, with y counted from the bottom. The atlas is
    // fetched again on each call, so a value read after a glyph was added comes from the atlas as
    // it is then.
    const glm::ivec2 texel = quad.uv.At(share) * Vec2{atlas.width, atlas.height};
    return atlas.At(texel.x, texel.y).a;
}

TEST(Text, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("é€😀"), U"é€😀");
    // Each byte outside a whole sequence gives one replacement: the cut-off E2 82 at the end gives
    // two, and the bracket after the lone C3 survives.
    EXPECT_EQ(DecodeUtf8("\xC3(\x80\xC0\xAF\xE2\x82"), U"\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_THAT(LayOutText("\xFF😀", {}).quads, SizeIs(2));
}

TEST(Text, MarkupNests) {
    const auto text = RichText::Parse("<color=#F00>a<b><color=#00FF00>b</color>c</b></color><u>d").characters;
    ASSERT_THAT(text, SizeIs(4));
    EXPECT_THAT(text[0], FieldsAre(U'a', false, false, Colors::Red, -1));
    EXPECT_THAT(text[1], FieldsAre(U'b', true, false, Colors::Green, -1));
    // Closing the inner colour brings back the outer red, and bold still holds. An underline that
    // is never closed runs to the end of the text.
    EXPECT_THAT(text[2], FieldsAre(U'c', true, false, Colors::Red, -1));
    EXPECT_THAT(text[3], FieldsAre(U'd', false, true, std::nullopt, -1));
}

TEST(Text, MalformedMarkupShowsAsText) {
    for (const char* markup :
         {"a < b > c", "<b", "</b>", "</color>", "<color=#12>", "<color=#GGGGGG>", "<link=\"a>", "<>"})
        EXPECT_EQ(Shown(markup), DecodeUtf8(markup)) << markup;
    EXPECT_EQ(Shown("1 < <b>2</b>"), U"1 < 2");
}

TEST(Text, CapitalsAreCentredInEveryFont) {
    for (const Font font : {Font::Heading, Font::Subheading, Font::BodyBold, Font::Body}) {
        const TextLayout layout = LayOutText("H", {.font = font, .size = 100}, {{0, 0}, {400, 200}});
        EXPECT_THAT(layout.quads.at(0).box.Center(), IsWithin(2, Vec2{200, 100}));
    }
}

TEST(Text, WrapsAtSpacesAndGivesALinkABoxOnEachLine) {
    const TextLayout layout = LayOutText("read <link=\"terms\">these terms</link>\nnow",
                                         {.size = 50, .align = Align::Left, .wraps = true}, {{10, 0}, {310, 900}});
    // The width of 300 has room for "read these", "terms" wraps to a second line, and the line
    // break puts "now" on a third. The link therefore has one box after "read" and one at the left
    // edge.
    EXPECT_EQ(layout.lineCount, 3);
    ASSERT_THAT(layout.links, ElementsAre(Field(&LinkBox::id, "terms"), Field(&LinkBox::id, "terms")));
    EXPECT_GT(layout.links[0].box.min.x, 100);
    EXPECT_FLOAT_EQ(layout.links[1].box.min.x, 10);
}

TEST(Text, ShrinksToFitWithoutSplittingWords) {
    for (const bool wraps : {false, true}) {
        const TextLayout layout = LayOutText("unquestionably so", {.size = 90, .wraps = wraps}, {{0, 0}, {300, 300}});
        // The lower limit catches text that shrinks further than it must. With wrapping, the long
        // word alone decides the size, since it may not be broken.
        EXPECT_THAT(layout.bounds.Size().x, AllOf(Gt(270), Le(300.01f)));
        EXPECT_EQ(layout.lineCount, wraps ? 2 : 1);
    }
}

TEST(Text, TheAtlasGainsGlyphsAndKeepsTheOldOnes) {
    const GlyphQuad ell = LayOutText("L", {.font = Font::Heading}).quads.at(0);
    EXPECT_GT(DistanceValue(ell, {0.7f, 0.28f}), 0.55f);
    const GlyphQuad bar = LayOutText("I", {.font = Font::Heading}).quads.at(0);
    EXPECT_GT(DistanceValue(bar, {0.5f, 0.5f}), 0.6f);
    EXPECT_LT(DistanceValue(bar, {0, 0.5f}), 0.03f);
    EXPECT_GT(DistanceValue(ell, {0.7f, 0.28f}), 0.55f);
    EXPECT_LT(DistanceValue(ell, {0.7f, 0.72f}), 0.4f);
}

TEST(Text, AMissingFontIsNamed) {
    EXPECT_THAT([] { Fonts::Load("/nowhere"); }, ThrowsMessage<std::runtime_error>(HasSubstr("LeagueSpartan-Black")));
}

} // namespace
