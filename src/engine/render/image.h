#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace vh {

/// Eight bits a channel, with straight alpha.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels; X and Y name its lower left corner.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory. Like everything else it has y up: (0, 0) is the lower left pixel.
class Image {
public:
    /// The longest side accepted from outside, where a few bytes could otherwise ask for gigabytes.
    static constexpr int MaxOutsideSide = 2048;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Reads PNG or JPEG. Nothing for broken bytes or a side longer than `maxSide`.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, int maxSide = MaxOutsideSide);
    /// The size that such bytes claim, without decoding them.
    static std::optional<PixelRect> Measure(std::span<const std::uint8_t> bytes);
    /// Compressed, and without an alpha channel when every pixel is opaque.
    std::vector<std::uint8_t> EncodePng() const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// Transparent outside the picture.
    Pixel At(int x, int y) const;
    /// Writes outside the picture are dropped, by this and by Fill.
    void Set(int x, int y, Pixel pixel);
    void Fill(PixelRect area, Pixel pixel);

    /// Row after row, the bottom one first.
    std::span<const Pixel> Pixels() const { return m_Pixels; }
    std::span<Pixel> Pixels() { return m_Pixels; }

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

}  // namespace vh
