#include "engine/render/texture.h"
#include "engine/base/files.h"
#include "support/paths.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

std::vector<Pixel> PixelsOf(const Image& image) { return {image.Pixels().begin(), image.Pixels().end()}; }

/// A picture from a file lets its pixels go once the GPU has them, and must give back the same, or its latest edit.
TEST(Texture, PixelsLetGoComeBackAsTheyWereLast) {
    TestGame game;
    const TemporaryFolder folder;
    Image original(4, 2, Pixel{10, 20, 30, 255});
    original.Fill({1, 0, 2, 1}, Pixel{200, 100, 0, 255});
    const std::vector<std::uint8_t> png = original.EncodePng();
    WriteFileAtomically(folder.Path() / "page.png", std::string(png.begin(), png.end()));
    const Asset<Texture> texture = Texture::Load({.Kind = "Texture", .File = folder.Path() / "page.png"});

    texture->ForgetPixels();
    EXPECT_EQ(PixelsOf(texture->Picture()), PixelsOf(original));
    texture->ForgetPixels();
    EXPECT_EQ(PixelsOf(texture->Picture()), PixelsOf(original));

    texture->Fill({0, 0, 1, 1}, Colors::White);
    const std::vector<Pixel> edited = PixelsOf(texture->Picture());
    EXPECT_NE(edited, PixelsOf(original));
    texture->ForgetPixels();
    EXPECT_EQ(PixelsOf(texture->Picture()), edited);
}

/// Painting a band tells the GPU's copy which rows to mend; anything more, or an unknown past, asks for all of them.
TEST(Texture, TellsWhichRowsChangedSinceAVersion) {
    TestGame game;
    const Asset<Texture> texture = Texture::Create(4, 8, Colors::Clear);
    const unsigned made = texture->Version();
    texture->Fill({1, 2, 2, 1}, Colors::White);
    const unsigned painted = texture->Version();
    texture->Fill({0, 5, 1, 2}, Colors::White);
    EXPECT_EQ(texture->RowsChangedSince(made), std::pair(2, 7));
    EXPECT_EQ(texture->RowsChangedSince(painted), std::pair(5, 7));
    EXPECT_EQ(texture->RowsChangedSince(texture->Version()), std::pair(0, 0));

    const unsigned beforeClamped = texture->Version();
    texture->Edit({0, -3, 4, 4});
    EXPECT_EQ(texture->RowsChangedSince(beforeClamped), std::pair(0, 1));

    const unsigned beforeWhole = texture->Version();
    texture->Edit();
    EXPECT_EQ(texture->RowsChangedSince(beforeWhole), std::pair(0, 8));
    EXPECT_EQ(texture->RowsChangedSince(made), std::pair(0, 8));
    const unsigned whole = texture->Version();
    texture->Fill({0, 3, 1, 1}, Colors::White);
    EXPECT_EQ(texture->RowsChangedSince(whole), std::pair(3, 4));

    const unsigned beforeRepeating = texture->Version();
    texture->SetRepeats(true);
    EXPECT_EQ(texture->RowsChangedSince(beforeRepeating), std::pair(0, 8)) << "its copy is sampled anew";
}

}  // namespace
}  // namespace vh::test
