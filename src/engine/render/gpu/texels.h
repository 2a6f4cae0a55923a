#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/image.h"

namespace vh {

/// Rows `first` to `end` of a picture, counted from the bottom, as the GPU takes them: premultiplied, in two channels
/// (grey and alpha) or four. Empty where two are asked for and a pixel of those rows is not grey.
std::vector<std::uint8_t> TexelRows(const Image& image, int first, int end, int channels);

/// Smaller copies than this many halvings would mix neighbours in an atlas.
inline constexpr int SmallestMipmap = 2;

/// A picture as the GPU takes it: premultiplied by its alpha, in two channels (grey and alpha) when every pixel is
/// grey, and with its halved copies when asked for. They are made here because the software drivers that the game
/// meets spend far longer on making them than this does.
class TexelLevels {
public:
    struct Level {
        int Width = 0, Height = 0;
        /// Row after row, the bottom one first, with nothing between rows.
        std::span<const std::uint8_t> Bytes;
    };

    /// `halvings` is how many smaller copies to make; fewer come where a side would drop below one pixel. A grey
    /// picture keeps four channels too where it must match others, as the pages of a stack do.
    TexelLevels(Image image, int halvings, bool mayBeGrey = true);
    /// From a picture that stays as it is, such as a painted one: a grey picture is then never copied in four channels.
    struct Borrowed {};
    TexelLevels(Borrowed, const Image& image, int halvings, bool mayBeGrey = true);
    /// How many levels a picture of this size has.
    static int CountFor(int width, int height, int halvings);
    // The levels point into its own storage.
    TexelLevels(const TexelLevels&) = delete;
    TexelLevels& operator=(const TexelLevels&) = delete;

    bool IsGrey() const { return m_Channels == 2; }
    int Channels() const { return m_Channels; }
    int Count() const { return static_cast<int>(m_Levels.size()); }
    const Level& operator[](int level) const { return m_Levels[static_cast<std::size_t>(level)]; }

private:
    void AddBase(int width, int height);
    void Halve();

    Image m_Base;
    int m_Channels = 4;
    std::vector<std::vector<std::uint8_t>> m_Smaller;
    std::vector<Level> m_Levels;
};

}  // namespace vh
