/*
 * Checks pictures in memory and the sprites cut from them. Images go through PNG and back, broken
 * or oversized data is refused, and writes beyond the edges are dropped. The sprite test loads a
 * sheet from a temporary folder and follows pixel rectangles into logical sizes and texture
 * coordinates.
 */
#include "engine/render/image.h"

#include <climits>

#include "engine/base/files.h"
#include "engine/render/sprite.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

constexpr Pixel Grey{200, 200, 200, 255}, Red{255, 0, 0, 255}, Glass{10, 20, 30, 40};

TEST(Image, SurvivesPngAndIsCompressed) {
    // Red leaves the picture wholly opaque, while Glass brings in alpha, which has to survive too.
    // Raw pixels would take 284 * 134 * 4 = 152224 bytes.
    for (const Pixel mark : {Red, Glass}) {
        Image image(284, 134, Grey);
        image.Fill({2, 0, 5, 3}, mark);
        const auto png = image.EncodePng();
        EXPECT_LT(png.size(), 3000u);

        const auto read = Image::Decode(png);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Width(), 284);
        EXPECT_TRUE(std::equal(image.Pixels().begin(), image.Pixels().end(), read->Pixels().begin()));
    }
}

TEST(Image, RefusesBrokenAndHugePictures) {
    auto png = Image(64, 64, Grey).EncodePng();
    EXPECT_FALSE(Texture::Decode({}));
    EXPECT_FALSE(Texture::Decode(std::span(png).first(png.size() / 2)));
    EXPECT_FALSE(Texture::Decode(Image(Image::MaxOutsideSide + 1, 1, Grey).EncodePng()));
}

TEST(Image, DropsWritesOutsideItself) {
    Image image(4, 4, Grey);
    image.Set(4, 0, Red);
    // Adding this width to x 3 would overflow an int, so the fill must be clipped without that
    // sum. It paints the corner 3, 3, and the next fill paints 0, 0, which makes the two red
    // pixels.
    image.Fill({3, 3, INT_MAX, INT_MAX}, Red);
    image.Fill({-5, -5, 6, 6}, Red);
    EXPECT_EQ(std::count(image.Pixels().begin(), image.Pixels().end(), Red), 2);
    EXPECT_EQ(image.At(-1, 0), Pixel{});
}

TEST(Sprite, IsCutFromItsAtlasInLogicalPixels) {
    TestGame game;
    const TemporaryFolder folder;
    const auto png = Image(100, 200, Grey).EncodePng();
    WriteFileAtomically(folder.Path() / "test sheet.png", std::string(png.begin(), png.end()));
    Assets::AddFolder(folder.Path());
    game.AddContent(R"(<Bundle>
        <Sprite name="cut" Texture="test sheet" Rect="10 20 40 80" Pivot="0.5 0.25" Border="1 2 3 4" Density="2"/>
        <Sprite name="spilt" Texture="test sheet" Rect="90 0 40 80"/>
        <Sprite name="trimmed" Texture="test sheet" Rect="10 20 40 80" Trim="10 20 30 0"/>
        <Sprite name="overtrimmed" Texture="test sheet" Rect="10 20 40 80" Trim="0 -1 0 0"/>
    </Bundle>)");

    const auto sprite = Assets::Get<Sprite>("cut");
    // Density 2 halves the 40 by 80 rectangle. Its y counts from the top while v counts from the
    // bottom, so rows 20 to 100 of 200 become v 0.5 to 0.9.
    EXPECT_EQ(sprite->PixelSize(), Vec2(20, 40));
    EXPECT_EQ(sprite->PixelPivot(), Vec2(10, 10));
    EXPECT_EQ(sprite->Uv().Min, Vec2(0.1f, 0.5f));
    EXPECT_EQ(sprite->Uv().Max, Vec2(0.5f, 0.9f));
    EXPECT_EQ(sprite->Border().Top, 4);
    EXPECT_THROW(Assets::Get<Sprite>("spilt"), ContentError);
    EXPECT_THROW(Assets::Get<Sprite>("overtrimmed"), ContentError);

    // Its kept texels lie where they did in the whole sprite.
    const auto trimmed = Assets::Get<Sprite>("trimmed");
    // The trim is left, top, right, bottom: 10 + 40 + 30 = 80 wide and 20 + 80 + 0 = 100 high.
    EXPECT_EQ(trimmed->PixelSize(), Vec2(80, 100));
    EXPECT_EQ(trimmed->Uv().Min, Vec2(0, 0.5f));
    EXPECT_EQ(trimmed->Uv().Max, Vec2(0.8f, 1));
    EXPECT_EQ(trimmed->Kept().Min, sprite->Uv().Min);
    EXPECT_EQ(trimmed->Kept().Max, sprite->Uv().Max);
    EXPECT_TRUE(trimmed->IsTrimmed());
    EXPECT_FALSE(sprite->IsTrimmed());
}

}  // namespace
}  // namespace vh::test
