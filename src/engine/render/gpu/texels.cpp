#include "engine/render/gpu/texels.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vh {
namespace {

// GCC works on many pixels at once at -O2 only where that costs no extra code; here it is worth three times the speed.
#if defined(__GNUC__) && !defined(__clang__)
#define VH_VECTORISED __attribute__((optimize("vect-cost-model=dynamic")))
#else
#define VH_VECTORISED
#endif

/// `channel * alpha / 255` rounded to the nearest in each channel, worked out without dividing; red and blue share one
/// multiplication, 16 bits apart.
inline std::uint32_t Premultiplied(std::uint32_t packed) {
    const std::uint32_t alpha = packed >> 24;
    std::uint32_t redBlue = (packed & 0x00FF00FFu) * alpha + 0x00800080u;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t green = ((packed >> 8) & 0xFFu) * alpha + 0x80u;
    green = ((green + (green >> 8)) >> 8) & 0xFFu;
    return redBlue | (green << 8) | (alpha << 24);
}

/// Non-zero where red, green and blue differ.
inline std::uint32_t Colourful(std::uint32_t packed) { return (packed ^ (packed >> 8)) & 0xFFFFu; }

inline std::uint32_t Packed(const Pixel& pixel) {
    static_assert(sizeof(Pixel) == sizeof(std::uint32_t) && std::endian::native == std::endian::little);
    std::uint32_t packed = 0;
    std::memcpy(&packed, &pixel, sizeof packed);
    return packed;
}

/// Premultiplies in place, and tells whether every pixel came out grey. Written without branches, so that the compiler
/// can work on many pixels at once.
VH_VECTORISED bool Premultiply(std::span<Pixel> pixels) {
    std::uint32_t colourful = 0;
    for (Pixel& pixel : pixels) {
        const std::uint32_t packed = Premultiplied(Packed(pixel));
        std::memcpy(&pixel, &packed, sizeof packed);
        colourful |= Colourful(packed);
    }
    return colourful == 0;
}

VH_VECTORISED std::uint32_t ColourfulOnceMultiplied(std::span<const Pixel> pixels) {
    std::uint32_t colourful = 0;
    for (const Pixel& pixel : pixels) colourful |= Colourful(Premultiplied(Packed(pixel)));
    return colourful;
}

/// Whether every pixel would come out grey, looked at a stretch at a time so that a colourful picture is told soon.
bool IsGreyOnceMultiplied(std::span<const Pixel> pixels) {
    constexpr std::size_t Stretch = 4096;
    for (std::size_t at = 0; at < pixels.size(); at += Stretch) {
        if (ColourfulOnceMultiplied(pixels.subspan(at, std::min(Stretch, pixels.size() - at))) != 0) return false;
    }
    return true;
}

VH_VECTORISED void CopyPremultiplied(std::span<const Pixel> pixels, Pixel* out) {
    for (const Pixel& pixel : pixels) {
        const std::uint32_t packed = Premultiplied(Packed(pixel));
        std::memcpy(out++, &packed, sizeof packed);
    }
}

VH_VECTORISED void KeepGreyAndAlphaOnceMultiplied(std::span<const Pixel> pixels, std::uint8_t* out) {
    for (const Pixel& pixel : pixels) {
        const std::uint32_t packed = Premultiplied(Packed(pixel));
        *out++ = static_cast<std::uint8_t>(packed);
        *out++ = static_cast<std::uint8_t>(packed >> 24);
    }
}

/// The mean of four pixels, rounded half up in each channel. A pixel is a word of two or four channels, and each
/// channel gets 16 bits of its own while they are added.
template <class Word>
Word Mix(Word a, Word b, Word c, Word d) {
    constexpr std::uint32_t Even = sizeof(Word) == 4 ? 0x00FF00FFu : 0x00FFu;
    constexpr std::uint32_t Half = sizeof(Word) == 4 ? 0x00020002u : 0x0002u;
    const auto even = [](std::uint32_t word) { return word & Even; };
    const auto odd = [](std::uint32_t word) { return (word >> 8) & Even; };
    const std::uint32_t low = even(a) + even(b) + even(c) + even(d) + Half;
    const std::uint32_t high = odd(a) + odd(b) + odd(c) + odd(d) + Half;
    return static_cast<Word>(((low >> 2) & Even) | (((high >> 2) & Even) << 8));
}

template <class Word>
Word Load(const std::uint8_t* at) {
    Word word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

/// One row of a halving, from the two rows that it covers; `right` is how far the second pixel of a pair lies from the
/// first, in bytes.
template <class Word>
VH_VECTORISED void HalveRow(const std::uint8_t* below, const std::uint8_t* above, std::size_t right, int width,
                            std::uint8_t* out) {
    for (int x = 0; x < width; ++x) {
        const std::size_t left = static_cast<std::size_t>(2 * x) * sizeof(Word);
        const Word mixed = Mix(Load<Word>(below + left), Load<Word>(below + left + right), Load<Word>(above + left),
                               Load<Word>(above + left + right));
        std::memcpy(out + static_cast<std::size_t>(x) * sizeof(Word), &mixed, sizeof mixed);
    }
}

void KeepGreyAndAlpha(std::span<const Pixel> pixels, std::uint8_t* out) {
    for (const Pixel& pixel : pixels) {
        *out++ = pixel.R;
        *out++ = pixel.A;
    }
}

}  // namespace

std::vector<std::uint8_t> TexelRows(const Image& image, int first, int end, int channels) {
    const auto width = static_cast<std::size_t>(image.Width());
    const std::span<const Pixel> rows =
        image.Pixels().subspan(static_cast<std::size_t>(first) * width, static_cast<std::size_t>(end - first) * width);
    if (channels == 4) {
        std::vector<std::uint8_t> texels(rows.size_bytes());
        CopyPremultiplied(rows, reinterpret_cast<Pixel*>(texels.data()));
        return texels;
    }
    if (!IsGreyOnceMultiplied(rows)) return {};
    std::vector<std::uint8_t> texels(rows.size() * 2);
    KeepGreyAndAlphaOnceMultiplied(rows, texels.data());
    return texels;
}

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
        KeepGreyAndAlpha(m_Base.Pixels(), grey.data());
        m_Base = Image();
        m_Levels.push_back({width, height, grey});
    } else {
        AddBase(width, height);
    }
    for (int i = 0; i < halvings && std::max(m_Levels.back().Width, m_Levels.back().Height) > 1; ++i) Halve();
}

TexelLevels::TexelLevels(Borrowed, const Image& image, int halvings, bool mayBeGrey) {
    const int width = image.Width(), height = image.Height();
    if (mayBeGrey && IsGreyOnceMultiplied(image.Pixels())) {
        m_Channels = 2;
        std::vector<std::uint8_t>& grey = m_Smaller.emplace_back(image.Pixels().size() * 2);
        KeepGreyAndAlphaOnceMultiplied(image.Pixels(), grey.data());
        m_Levels.push_back({width, height, grey});
    } else {
        m_Base = Image(width, height);
        CopyPremultiplied(image.Pixels(), m_Base.Pixels().data());
        AddBase(width, height);
    }
    for (int i = 0; i < halvings && std::max(m_Levels.back().Width, m_Levels.back().Height) > 1; ++i) Halve();
}

void TexelLevels::AddBase(int width, int height) {
    const std::span<const Pixel> pixels = m_Base.Pixels();
    m_Levels.push_back({width, height, {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()}});
}

void TexelLevels::Halve() {
    const Level larger = m_Levels.back();
    const int width = std::max(larger.Width / 2, 1), height = std::max(larger.Height / 2, 1);
    const auto stride = static_cast<std::size_t>(larger.Width) * m_Channels;
    std::vector<std::uint8_t>& bytes = m_Smaller.emplace_back(static_cast<std::size_t>(width) * height * m_Channels);
    // A side of one pixel has no neighbour to mix with; the odd pixel at the end of a longer side is left out.
    const std::size_t right = larger.Width > 1 ? m_Channels : 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* below = larger.Bytes.data() + static_cast<std::size_t>(2 * y) * stride;
        const std::uint8_t* above = 2 * y + 1 < larger.Height ? below + stride : below;
        std::uint8_t* out = bytes.data() + static_cast<std::size_t>(y) * width * m_Channels;
        m_Channels == 4 ? HalveRow<std::uint32_t>(below, above, right, width, out)
                        : HalveRow<std::uint16_t>(below, above, right, width, out);
    }
    m_Levels.push_back({width, height, bytes});
}

}  // namespace vh
