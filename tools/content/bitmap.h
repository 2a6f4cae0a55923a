#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// Texels with straight alpha, the top row first.
class Bitmap {
public:
    Bitmap(int width, int height) : Width(width), Height(height), Texels(std::size_t(width) * std::size_t(height)) {}

    static Bitmap FromPng(std::string_view png);
    std::string ToPng() const;

    /// Gives clear texels the colour of their neighbours, so that filtering draws no dark fringe.
    void BleedColor(int distance);
    /// Copies `source` with its top left corner at `left`, `top`, and repeats its edges `margin` texels outward.
    void Paste(const Bitmap& source, int left, int top, int margin);
    /// A copy of a rectangle that lies inside.
    Bitmap Cut(int left, int top, int width, int height) const;
    /// The smallest rectangle that holds every texel that is not wholly clear, as left, top, right and bottom edges
    /// (the last two past the end); all zero when there is none.
    std::array<int, 4> OpaqueBounds() const;

    int Width, Height;

private:
    using Texel = std::array<std::uint8_t, 4>;

    std::size_t IndexOf(int x, int y) const { return std::size_t(y) * std::size_t(Width) + std::size_t(x); }

    std::vector<Texel> Texels;
};

}  // namespace vh
