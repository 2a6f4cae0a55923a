/*
 * Checks text from markup to picture: parsing turns tags into styled characters, layout breaks
 * them into lines and places carets, and quads show glyphs from atlas pages. Expected widths are
 * measured from the font in use instead of being written as numbers. The tests of parsing need no
 * running game, whereas those of layout, fonts and world text use the fixture's.
 */
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/world_text.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using testing::ElementsAre;

class TextTest : public testing::Test {
protected:
    static float WidthOf(std::string_view text) { return TextLayout::Measure(text, {}).x; }

    // Rebuilds the lines from the line each caret is on. It indexes the text by bytes with a count
    // of characters, so the text must be plain ASCII.
    static std::vector<std::string> LinesOf(const std::string& text, float width) {
        TextLayout layout;
        layout.Set(text, {.Wrap = true}, {width, 0});
        std::vector<std::string> lines(layout.LineCount());
        for (int i = 0; i < layout.CharacterCount(); ++i) lines[layout.CaretAt(i).Line] += text[i];
        return lines;
    }

    TestGame Game;
};

TEST(RichText, ShowsEverythingThatIsNoTag) {
    // Tag names ignore case, unclosed tags are fine and stray closing tags vanish, but a tag with
    // an unknown or malformed value is shown as written. Each broken UTF-8 byte becomes one
    // replacement character: "\xff\xe2\x82" gives three.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</B><i>b", "ab"},
        {"</color></size></b>a", "a"},
        {"<color=\"green\">a<color=#C10A00>b<size=80%>c", "abc"},
        {"1 < 2 > 0 <3 <> <u>", "1 < 2 > 0 <3 <> <u>"},
        {"<color=plaid><size=><size=nan><b", "<color=plaid><size=><size=nan><b"},
        {"<<b>é", "<é"},
        {"a\xff\xe2\x82", "a\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(RichText::Strip(markup), shown);
    for (const char* words : {"</color><size=900>", "<lt>", "<<b>>"}) {
        EXPECT_EQ(RichText::Strip("<b>" + RichText::Escape(words) + "</b>"), words);
    }
}

TEST(RichText, TagsNestAndFadeWithTheText) {
    std::vector<StyledCharacter> shown;
    // Each closing tag ends the latest one of its own kind, so tags may overlap. A relative size
    // counts from the base, not from the enclosing tag: +2 inside 50% of 20 gives 22, not 12. The
    // base alpha of 0.5 carries over to each colour.
    RichText::Parse("<color=red><size=50%>a<color=#00f><size=+2><b>b</size></color>c</color></size></b>d",
                    {.Size = 20, .Tint = Colors::White.WithAlpha(0.5f), .Rich = true}, shown);
    const auto look = [&](int i) { return std::tuple(shown[i].Size, shown[i].Tint, shown[i].Bold); };
    EXPECT_EQ(look(0), std::tuple(10.0f, Colors::Red.WithAlpha(0.5f), false));
    EXPECT_EQ(look(1), std::tuple(22.0f, Colors::Blue.WithAlpha(0.5f), true));
    EXPECT_EQ(look(2), std::tuple(10.0f, Colors::Red.WithAlpha(0.5f), true));
    EXPECT_EQ(look(3), std::tuple(20.0f, Colors::White.WithAlpha(0.5f), false));
}

TEST_F(TextTest, WrapsAtWordsAndCutsOnlyWhatCannotFit) {
    // The space at the break stays on its line without counting towards the width.
    EXPECT_THAT(LinesOf("one two three", WidthOf("one two")), ElementsAre("one two ", "three"));
    EXPECT_THAT(LinesOf("a\n\nb\n", 100), ElementsAre("a\n", "\n", "b\n", ""));
    // A word too long for a line first moves to a new one and is cut there, as "mmm" and "mm".
    EXPECT_THAT(LinesOf("a mmmmm", WidthOf("mmm")), ElementsAre("a ", "mmm", "mm"));
    // Even at width zero a line takes one character, so wrapping moves on.
    EXPECT_THAT(LinesOf("ab", 0), ElementsAre("a", "b"));
    EXPECT_EQ(TextLayout::Measure("", {}), Vec2(0, Font::LineHeight(16)));
    // Each line is as high as its own text: sizes 16 and 32 add up to the line height of 48.
    EXPECT_FLOAT_EQ(TextLayout::Measure("a\n<size=32>b", {.Rich = true}).y, Font::LineHeight(48));
}

TEST_F(TextTest, KernsAndFallsBackForOtherScripts) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V"));
    // The loop also visits the literal's closing zero, which the string view leaves out, so the
    // font must lack it as well.
    for (const char32_t code : U"aé ЖΩ♥\n中\U0010FFFF") {
        EXPECT_EQ(Font::HasCharacter(code), std::u32string_view(U"aé ЖΩ♥").find(code) != std::u32string_view::npos)
            << +code;
    }
}

TEST_F(TextTest, AClickOnACaretFindsItsCharacter) {
    TextLayout layout;
    layout.Set("fiord Жé office\nlast",
               {.Wrap = true, .Horizontal = HorizontalAlign::Right, .Vertical = VerticalAlign::Bottom}, {70, 200});
    ASSERT_EQ(layout.LineCount(), 3);
    // Includes the caret after the last character. Indexes count characters, not bytes, which the
    // two-byte letters put to the test.
    for (int i = 0; i <= layout.CharacterCount(); ++i)
        EXPECT_EQ(layout.IndexAt(layout.CaretAt(i).Position + Vec2(0, 5)), i);
    EXPECT_LT(Distance(layout.CaretAt(999).Position, Vec2(70, 0)), 0.01f);
    EXPECT_EQ(layout.IndexAt({-999, 999}), 0);
}

TEST_F(TextTest, GlyphsKeepTheirPicturesWhileTheAtlasStartsAfresh) {
    TextLayout kept, flood;
    kept.Set("a b", {.OutlineWidth = 1}, {100, 20});
    const auto quads = kept.Quads(2);
    // The space draws nothing; the two letters have a quad each for outline and fill.
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[1].Tint, Colors::Black);
    EXPECT_EQ(quads[3].Character, 2);
    // Thirty sizes of thirteen large letters, 390 pictures, make the atlas start afresh.
    for (float size = 160; size < 190; ++size) {
        flood.Set("ABCDEFGHMNOQW", {.Size = size}, {0, 0});
        EXPECT_EQ(flood.Quads().size(), 13u);
    }
    EXPECT_EQ(quads[2].Page.use_count(), 4) << "the atlas has let go of the page";
    const Vec2 from = quads[2].UvAtMin * quads[2].Page->Size(), to = quads[2].UvAtMax * quads[2].Page->Size();
    int ink = 0;
    // Adds up the alpha along the glyph's middle row; a sum above 255 takes more than one pixel of
    // ink.
    for (float x = from.x; x < to.x; ++x) ink += quads[2].Page->Picture().At(int(x), int((from.y + to.y) / 2)).A;
    EXPECT_GT(ink, 255);
}

TEST_F(TextTest, AWorldTextIsLiteralAndMeasuredAtOnce) {
    const auto text = Game.Make(R"(<Object position="5 1 0"><WorldText Vertical="Bottom" WrapWidth="2"/></Object>)")
                          ->Get<WorldText>();
    text->SetRichText("<b>");
    EXPECT_EQ(text->Size().x, 0);
    text->SetText("<b>");
    const Vec2 line = text->Size();
    EXPECT_GT(line.x, 0);
    text->SetText("enough for two lines");
    EXPECT_FLOAT_EQ(text->Size().y, 2 * line.y);
    // No frame has run: size and bounds follow the text at once. The text stands on the object's y
    // of 1 and is centred on its x of 5.
    EXPECT_FLOAT_EQ(text->WorldBounds().Min().y, 1);
    EXPECT_FLOAT_EQ(text->WorldBounds().Center.x, 5);
}

}  // namespace
}  // namespace vh::test
