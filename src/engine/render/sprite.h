#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace vh {

/// The margins of a sprite that keep their size when it is stretched, in logical pixels.
struct SpriteBorder {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

/// A named part of a texture with a pivot. Sizes are in logical pixels, whatever the texture's density.
class Sprite {
public:
    static constexpr std::string_view Kind = "Sprite";
    static Asset<Sprite> Load(const AssetEntry& entry);

    /// Covers the whole texture, a texel to a pixel.
    static Asset<Sprite> Create(std::shared_ptr<const Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                std::string name = {});

    const std::string& Name() const { return m_Name; }
    const Texture& Sheet() const { return *m_Sheet; }
    /// Where the whole sprite would lie on its sheet. A trimmed sprite's reaches past the texels that the sheet keeps
    /// for it, so draw it through `Batch`, which cuts what it draws to `Kept()`.
    const UvRect& Uv() const { return m_Uv; }
    /// The part of the sheet that holds the sprite's texels; outside it the sprite is clear.
    const UvRect& Kept() const { return m_Kept; }
    bool IsTrimmed() const { return m_Kept.Min != m_Uv.Min || m_Kept.Max != m_Uv.Max; }
    const SpriteBorder& Border() const { return m_Border; }

    Vec2 PixelSize() const { return m_PixelSize; }
    /// In world units.
    Vec2 Size() const { return m_PixelSize / PixelsPerUnit; }
    /// As a share of the size, from the lower left corner.
    Vec2 Pivot() const { return m_Pivot; }
    Vec2 PixelPivot() const { return m_Pivot * m_PixelSize; }

private:
    Sprite() = default;

    std::string m_Name;
    std::shared_ptr<const Texture> m_Sheet;
    UvRect m_Uv, m_Kept;
    SpriteBorder m_Border;
    Vec2 m_PixelSize{0, 0};
    Vec2 m_Pivot{0.5f, 0.5f};
};

/// Which share, from `from` to `to`, of a span of texture coordinates that runs from `a` to `b` lies between `low` and
/// `high`; false when none of it does.
bool KeptShare(float a, float b, float low, float high, float& from, float& to);

}  // namespace vh
