/*
 * Moves pictures between PNG bytes and a plain array of four-channel texels, and holds the steps
 * that atlas pages need in between. A picture is decoded, measured by its alpha, cut to a part and
 * pasted onto a larger bitmap, which is then encoded. Coordinates become array positions without a
 * range check, so callers that cut or paste must keep their rectangles, margins included, inside
 * the bitmap.
 */
#include "bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/base/error.h"

namespace vh {
namespace {

constexpr int Channels = 4;
constexpr std::size_t Alpha = 3;

}  // namespace

Bitmap Bitmap::FromPng(std::string_view png) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> texels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, nullptr, Channels),
        stbi_image_free);
    if (!texels) throw GameError("A rendered picture cannot be read.");
    Bitmap bitmap(width, height);
    // The decoder is asked for four channels whatever the PNG holds, so its bytes match the texel
    // array one for one.
    std::memcpy(bitmap.Texels.data(), texels.get(), bitmap.Texels.size() * sizeof(Texel));
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, Width, Height, Channels, Texels.data(), 0)) {
        throw GameError("A picture cannot be encoded.");
    }
    return png;
}

void Bitmap::BleedColor(int distance) {
    struct Place {
        int X, Y;
    };
    std::vector<Place> front, reached;
    std::vector<char> colored(Texels.size());
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (Texels[IndexOf(x, y)][Alpha] == 0) continue;
            colored[IndexOf(x, y)] = true;
            front.push_back({x, y});
        }
    }
    // Grows outward by one ring per step; the swap makes the texels just reached the next front.
    // With a distance of 2, a clear texel three steps from any colour stays as it was.
    for (int step = 0; step < distance; ++step, front.swap(reached)) {
        reached.clear();
        for (const auto [x, y] : front) {
            for (const Place next : {Place{x - 1, y}, Place{x + 1, y}, Place{x, y - 1}, Place{x, y + 1}}) {
                if (next.X < 0 || next.Y < 0 || next.X >= Width || next.Y >= Height) continue;
                const std::size_t index = IndexOf(next.X, next.Y);
                if (colored[index]) continue;
                colored[index] = true;
                Texels[index] = Texels[IndexOf(x, y)];
                // The alpha stays 0, so the picture looks the same and OpaqueBounds ignores the
                // new colour.
                Texels[index][Alpha] = 0;
                reached.push_back(next);
            }
        }
    }
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int margin) {
    for (int y = -margin; y < source.Height + margin; ++y) {
        // Rows outside the source repeat its first or last one: with 10 rows and a margin of 4, y
        // runs from -4 to 13, and 10 to 13 read row 9. The source needs at least one row and one
        // column.
        const Texel* from = &source.Texels[source.IndexOf(0, std::clamp(y, 0, source.Height - 1))];
        Texel* to = &Texels[IndexOf(left - margin, top + y)];
        to = std::fill_n(to, margin, from[0]);
        to = std::copy_n(from, source.Width, to);
        std::fill_n(to, margin, from[source.Width - 1]);
    }
}

Bitmap Bitmap::Cut(int left, int top, int width, int height) const {
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&Texels[IndexOf(left, top + y)], width, &part.Texels[part.IndexOf(0, y)]);
    }
    return part;
}

std::array<int, 4> Bitmap::OpaqueBounds() const {
    // Starts inside out, so that the first texel found sets all four edges: one at 5, 7 gives 5,
    // 7, 6, 8.
    std::array<int, 4> bounds{Width, Height, 0, 0};
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (Texels[IndexOf(x, y)][Alpha] == 0) continue;
            bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x + 1),
                      std::max(bounds[3], y + 1)};
        }
    }
    return bounds[2] > 0 ? bounds : std::array<int, 4>{};
}

}  // namespace vh
