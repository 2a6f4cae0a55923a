#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/image.h"

namespace vh {

struct PictureJob;
class TextureStack;

/// The part of a texture that a quad shows, from 0 to 1 with v up.
struct UvRect {
    Vec2 Min{0, 0};
    Vec2 Max{1, 1};

    /// Lower left, lower right, upper right, upper left.
    std::array<Vec2, 4> Corners() const { return {Min, Vec2(Max.x, Min.y), Max, Vec2(Min.x, Max.y)}; }
};

/// A picture that can be drawn. It lives in memory and reaches the GPU only when first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static constexpr std::string_view Kind = "Texture";
    static Asset<Texture> Load(const AssetEntry& entry);

    static Asset<Texture> Create(Image image);
    static Asset<Texture> Create(int width, int height, Color fill);
    /// From PNG or JPEG bytes of any origin; null when they are broken or the picture is too large.
    static Asset<Texture> Decode(std::span<const std::uint8_t> bytes);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return Vec2(m_Width, m_Height); }
    UvRect UvOf(PixelRect area) const;

    /// Decoded when first asked for, and again after `ForgetPixels`.
    const Image& Picture() const;
    /// Whether `Picture` would return at once. If not, the picture begins to decode on a worker thread, and a later
    /// call tells when it is done.
    bool IsReady() const;
    /// Whether its pixels come from a file of the content, rather than being made or painted in this run.
    bool IsFromFile() const { return !m_Encoded.empty(); }
    /// For painting; the next drawn frame shows the change. Call it anew for each change.
    Image& Edit();
    /// For painting within `area` alone, so that the GPU's copy is mended by sending only the rows that it crosses.
    Image& Edit(PixelRect area);
    /// The rows that changed after `version`, as the first and the one past the last, counted from the bottom: none
    /// when it is the version now, and all where more than rows changed since.
    std::pair<int, int> RowsChangedSince(unsigned version) const;
    /// Lets go of the decoded pixels of a picture that its file's bytes can give again, once the GPU has its own copy.
    void ForgetPixels() const;
    /// Hands over the decoded pixels of such a picture, decoding them first if need be; nothing for any other, whose
    /// pixels are the only copy.
    std::optional<Image> TakePixels() const;
    void Fill(PixelRect area, Color color) { Edit(area).Fill(area, Pixel::From(color)); }
    std::vector<std::uint8_t> EncodePng() const { return Picture().EncodePng(); }

    /// The pages that this one is drawn with as one texture, and its place among them; null for most textures.
    const TextureStack* Stack() const { return m_Stack.get(); }
    int Layer() const { return m_Layer; }

    /// Grows with every Edit.
    unsigned Version() const { return m_Version; }
    /// Content tiles and gets smaller copies for distance; what is made at run time does neither unless told to.
    bool Repeats() const { return m_Repeats; }
    void SetRepeats(bool repeats);

private:
    friend class TextureStack;

    Texture(int width, int height) : m_Width(width), m_Height(height) {}

    int m_Width;
    int m_Height;
    unsigned m_Version = 0;
    /// The last version that changed more than some rows.
    unsigned m_WholeVersion = 0;
    /// For each row, the last version that `Edit(area)` changed it in; empty until then.
    std::vector<unsigned> m_RowVersions;
    bool m_Repeats = false;
    std::string m_Name;
    std::shared_ptr<const TextureStack> m_Stack;
    int m_Layer = 0;
    // Decoding waits until pixels are wanted, so a run that draws nothing never pays for it. The file's bytes stay
    // until the picture is edited, since they are several times smaller than its pixels.
    std::string m_Encoded;
    mutable Image m_Image;
    mutable bool m_Decoded = false;
    /// A decoding on a worker thread, until its pixels are taken.
    mutable std::shared_ptr<PictureJob> m_Job;
};

}  // namespace vh
