/*
 * Holds pictures as rows of pixels with the bottom row first, and converts them from and to
 * encoded files through stb, which puts the top row first. Decode and EncodePng therefore both
 * turn the rows over. Decode asks Measure for the claimed size before it lets stb unpack anything,
 * and At, Set and Fill keep to the picture's edges.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

// Only the two formats the game meets are compiled in, since these bytes come from other players.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace vh {
namespace {

constexpr int Channels = 4;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): the share is positive here, where adding a half rounds as lround does
std::uint8_t ToByte(float share) { return share > 0 ? static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f) : 0; }

// Called by stb with each finished piece of the file, so it appends rather than replaces; `list`
// is the vector that EncodePng passes along.
void AppendBytes(void* list, void* data, int size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(list);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// A negative side counts as 0. The sides are declared before the pixels, so they are already
// clamped when the pixel count is worked out from them.
Image::Image(int width, int height, Pixel fill)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Pixels(static_cast<std::size_t>(m_Width) * m_Height, fill) {}

std::optional<PixelRect> Image::Measure(std::span<const std::uint8_t> bytes) {
    // stb takes the length as an int, so a longer span would be cut by the casts here and in
    // Decode.
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    PixelRect size;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.Width, &size.Height, nullptr)) {
        return std::nullopt;
    }
    return size;
}

std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes, int maxSide) {
    const auto claimed = Measure(bytes);
    // Refusing by the claimed size comes before the decoding, which would allocate room for the
    // whole picture.
    if (!claimed || claimed->Width > maxSide || claimed->Height > maxSide) return std::nullopt;

    int width = 0, height = 0;
    // The pointer gives the rows back to stb on every way out; asking for four channels makes each
    // pixel match the layout of Pixel, whatever the file holds.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr, Channels),
        stbi_image_free);
    if (!rows) return std::nullopt;

    Image image(width, height);
    const std::size_t rowLength = width;
    for (int y = 0; y < height; ++y) {
        // With a height of 3, row 0 is read from stb's row 2, and row 2 from its row 0.
        const stbi_uc* row = rows.get() + (height - 1 - y) * rowLength * Channels;
        std::memcpy(static_cast<void*>(&image.m_Pixels[y * rowLength]), row, rowLength * Channels);
    }
    return image;
}

std::vector<std::uint8_t> Image::EncodePng() const {
    if (m_Pixels.empty()) return {};
    const bool opaque = std::all_of(m_Pixels.begin(), m_Pixels.end(), [](Pixel pixel) { return pixel.A == 255; });
    std::vector<std::uint8_t> rows;
    rows.reserve(m_Pixels.size() * Channels);
    for (int y = m_Height - 1; y >= 0; --y) {
        for (int x = 0; x < m_Width; ++x) {
            const Pixel pixel = At(x, y);
            rows.insert(rows.end(), {pixel.R, pixel.G, pixel.B});
            if (!opaque) rows.push_back(pixel.A);
        }
    }
    std::vector<std::uint8_t> png;
    // A stride of 0 tells stb that the rows follow each other without padding, which holds for
    // three channels as for four.
    stbi_write_png_to_func(AppendBytes, &png, m_Width, m_Height, opaque ? Channels - 1 : Channels, rows.data(), 0);
    return png;
}

Pixel Image::At(int x, int y) const { return Contains(x, y) ? m_Pixels[y * m_Width + x] : Pixel{}; }

void Image::Set(int x, int y, Pixel pixel) {
    if (Contains(x, y)) m_Pixels[y * m_Width + x] = pixel;
}

void Image::Fill(PixelRect area, Pixel pixel) {
    // The sum is made in 64 bits, since X plus Width may exceed an int. An area with X = -2 and
    // Width = 5 ends at column 3 and fills columns 0 to 2; a negative Width fills nothing.
    const auto right = std::min<std::int64_t>(std::int64_t{area.X} + area.Width, m_Width);
    const auto top = std::min<std::int64_t>(std::int64_t{area.Y} + area.Height, m_Height);
    for (int y = std::max(area.Y, 0); y < top; ++y) {
        for (int x = std::max(area.X, 0); x < right; ++x) m_Pixels[y * m_Width + x] = pixel;
    }
}

}  // namespace vh
