#include "engine/render/gpu/texels.h"

#include <algorithm>

namespace vh {
namespace {

/// Rounds `channel * alpha / 255` to the nearest, without dividing.
std::uint8_t Scale(unsigned channel, unsigned alpha) {
    const unsigned product = channel * alpha + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

/// Premultiplies in place, and tells whether every pixel came out grey. Written without branches, so that the
/// compiler can work on many pixels at once.
bool Premultiply(std::span<Pixel> pixels) {
    unsigned colourful = 0;
    for (Pixel& pixel : pixels) {
        pixel.R = Scale(pixel.R, pixel.A);
        pixel.G = Scale(pixel.G, pixel.A);
        pixel.B = Scale(pixel.B, pixel.A);
        colourful |= static_cast<unsigned>(pixel.R ^ pixel.G) | static_cast<unsigned>(pixel.G ^ pixel.B);
    }
    return colourful == 0;
}

}  // namespace

int TexelLevels::CountFor(int width, int height, int halvings) {
    int count = 1;
    for (; count <= halvings && std::max(width, height) > 1; ++count) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return count;
}

TexelLevels::TexelLevels(Image image, int halvings, bool mayBeGrey) : m_Base(std::move(image)) {
    const int width = m_Base.Width(), height = m_Base.Height();
    if (Premultiply(m_Base.Pixels()) && mayBeGrey) {
        m_Channels = 2;
        std::vector<std::uint8_t>& grey = m_Smaller.emplace_back(m_Base.Pixels().size() * 2);
        for (std::size_t i = 0; i < m_Base.Pixels().size(); ++i) {
            grey[2 * i] = m_Base.Pixels()[i].R;
            grey[2 * i + 1] = m_Base.Pixels()[i].A;
        }
        m_Base = Image();
        m_Levels.push_back({width, height, grey});
    } else {
        const std::span<const Pixel> pixels = m_Base.Pixels();
        m_Levels.push_back(
            {width, height, {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()}});
    }
    for (int i = 0; i < halvings && std::max(m_Levels.back().Width, m_Levels.back().Height) > 1; ++i) Halve();
}

void TexelLevels::Halve() {
    const Level larger = m_Levels.back();
    const int width = std::max(larger.Width / 2, 1), height = std::max(larger.Height / 2, 1);
    const auto stride = static_cast<std::size_t>(larger.Width) * m_Channels;
    std::vector<std::uint8_t>& bytes = m_Smaller.emplace_back(static_cast<std::size_t>(width) * height * m_Channels);
    std::uint8_t* out = bytes.data();
    for (int y = 0; y < height; ++y) {
        // A side of one pixel, or the odd pixel at the end of a side, has no neighbour to mix with.
        const std::uint8_t* below = larger.Bytes.data() + static_cast<std::size_t>(2 * y) * stride;
        const std::uint8_t* above = 2 * y + 1 < larger.Height ? below + stride : below;
        for (int x = 0; x < width; ++x) {
            const std::size_t left = static_cast<std::size_t>(2 * x) * m_Channels;
            const std::size_t right = 2 * x + 1 < larger.Width ? left + m_Channels : left;
            for (int channel = 0; channel < m_Channels; ++channel) {
                *out++ = static_cast<std::uint8_t>((below[left + channel] + below[right + channel] +
                                                    above[left + channel] + above[right + channel] + 2) /
                                                   4);
            }
        }
    }
    m_Levels.push_back({width, height, bytes});
}

}  // namespace vh
