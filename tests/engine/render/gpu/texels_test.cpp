#include "engine/render/gpu/texels.h"

#include <gtest/gtest.h>

namespace vh::test {
namespace {

std::vector<std::uint8_t> BytesOf(const TexelLevels::Level& level) { return {level.Bytes.begin(), level.Bytes.end()}; }

/// Premultiplying rounds to the nearest, and a picture is grey only when every pixel is, whatever its alpha.
TEST(TexelLevels, PremultipliesAndFindsGreyPictures) {
    struct Case {
        Pixel First, Second;
        std::vector<std::uint8_t> Bytes;
    };
    const Case cases[] = {
        {{255, 255, 255, 255}, {255, 255, 255, 0}, {255, 255, 0, 0}},
        {{200, 200, 200, 128}, {3, 3, 3, 255}, {100, 128, 3, 255}},
        {{255, 128, 1, 255}, {255, 128, 1, 51}, {255, 128, 1, 255, 51, 26, 0, 51}},
        // Colour that the alpha hides entirely is grey too.
        {{255, 0, 0, 0}, {9, 9, 9, 9}, {0, 0, 0, 9}},
        {{10, 10, 10, 255}, {10, 10, 11, 255}, {10, 10, 10, 255, 10, 10, 11, 255}},
    };
    for (const Case& test : cases) {
        Image image(2, 1);
        image.Set(0, 0, test.First);
        image.Set(1, 0, test.Second);
        const TexelLevels levels(std::move(image), 0);
        ASSERT_EQ(levels.Count(), 1);
        EXPECT_EQ(levels.IsGrey(), test.Bytes.size() == 4) << testing::PrintToString(test.Bytes);
        EXPECT_EQ(BytesOf(levels[0]), test.Bytes);
    }
}

/// Every channel of every alpha becomes the nearest whole number to `channel * alpha / 255`.
TEST(TexelLevels, PremultiplyingRoundsEveryValueToTheNearest) {
    Image image(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int channel = 0; channel < 256; ++channel) {
            const auto value = static_cast<std::uint8_t>(channel);
            image.Set(channel, alpha,
                      {value, static_cast<std::uint8_t>(255 - channel), value, static_cast<std::uint8_t>(alpha)});
        }
    }
    const TexelLevels levels(std::move(image), 0);
    ASSERT_FALSE(levels.IsGrey());
    const std::span<const std::uint8_t> bytes = levels[0].Bytes;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int channel = 0; channel < 256; ++channel) {
            const std::size_t at = 4 * static_cast<std::size_t>(alpha * 256 + channel);
            const auto nearest = [alpha](int value) { return (2 * value * alpha + 255) / 510; };
            ASSERT_EQ(bytes[at], nearest(channel)) << channel << " at alpha " << alpha;
            ASSERT_EQ(bytes[at + 1], nearest(255 - channel)) << channel << " at alpha " << alpha;
            ASSERT_EQ(bytes[at + 2], nearest(channel)) << channel << " at alpha " << alpha;
            ASSERT_EQ(bytes[at + 3], alpha);
        }
    }
}

/// Each halving averages squares of four, a side of one pixel stays one, and no level is made below a pixel.
TEST(TexelLevels, HalvesDownToOnePixel) {
    Image image(5, 2, {0, 0, 0, 255});
    for (int x = 0; x < 5; ++x) image.Set(x, 1, {static_cast<std::uint8_t>(40 * x), 0, 255, 255});
    const TexelLevels levels(std::move(image), 4);
    ASSERT_EQ(levels.Count(), 3);
    const std::pair<int, int> sizes[] = {{5, 2}, {2, 1}, {1, 1}};
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(std::pair(levels[level].Width, levels[level].Height), sizes[level]) << level;
    }
    // The first two columns average (0 + 40) / 2 over black, the next two (80 + 120) / 2; the fifth is left out.
    EXPECT_EQ(BytesOf(levels[1]), (std::vector<std::uint8_t>{10, 0, 128, 255, 50, 0, 128, 255}));
    EXPECT_EQ(BytesOf(levels[2]), (std::vector<std::uint8_t>{30, 0, 128, 255}));

    const TexelLevels white(Image(3, 3, {255, 255, 255, 255}), 5);
    EXPECT_TRUE(white.IsGrey());
    EXPECT_EQ(white.Count(), 2);
    EXPECT_EQ(BytesOf(white[1]), (std::vector<std::uint8_t>{255, 255}));

    // Grey and alpha are each rounded half up, the clear pixel counting as black: (10 + 20 + 30 + 0 + 2) / 4 and
    // (3 * 255 + 0 + 2) / 4.
    Image grey(2, 2, {10, 10, 10, 255});
    grey.Set(1, 0, {20, 20, 20, 255});
    grey.Set(0, 1, {30, 30, 30, 255});
    grey.Set(1, 1, {255, 255, 255, 0});
    const TexelLevels greyLevels(std::move(grey), 1);
    ASSERT_TRUE(greyLevels.IsGrey());
    EXPECT_EQ(BytesOf(greyLevels[1]), (std::vector<std::uint8_t>{15, 191}));
}

}  // namespace
}  // namespace vh::test
