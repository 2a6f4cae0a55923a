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

}  // namespace
}  // namespace vh::test
