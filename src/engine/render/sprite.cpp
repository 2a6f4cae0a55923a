#include "engine/render/sprite.h"

#include "engine/scene/fields.h"

namespace vh {
namespace {

/// A sprite's element in an atlas. Its `Rect` is in texels from the top left.
struct SpriteDefinition {
    void Describe(Members& members);

    Asset<vh::Texture> Texture;
    std::optional<Vec4> Rect;
    Vec2 Pivot{0.5f};
    Vec4 Border{0};
    float Density = 1;
};

VH_DESCRIBE_STRUCT(SpriteDefinition, Texture, Rect, Pivot, Border, Density)

}  // namespace

Asset<Sprite> Sprite::Load(const AssetEntry& entry) {
    SpriteDefinition read;
    ReadMembers([&](Members& members) { read.Describe(members); }, *entry.Xml, nullptr, {"name", "labels"});
    if (!read.Texture) entry.Xml->Fail("a sprite needs a Texture");
    const Vec2 sheet = read.Texture->Size();
    const Vec4 rect = read.Rect.value_or(Vec4(0, 0, sheet));
    const Vec2 size(rect.z, rect.w), min(rect.x, sheet.y - rect.y - rect.w);
    if (std::min(size.x, size.y) <= 0 || std::min(min.x, rect.y) < 0 || min.y < 0 || min.x + size.x > sheet.x) {
        entry.Xml->Fail("the Rect must lie inside the texture");
    }
    if (read.Density <= 0) entry.Xml->Fail("the Density must be above 0");

    Asset<Sprite> sprite = Create(read.Texture, read.Pivot, entry.Address);
    sprite->m_Uv = {min / sheet, (min + size) / sheet};
    sprite->m_PixelSize = size / read.Density;
    sprite->m_Border = {read.Border.x, read.Border.y, read.Border.z, read.Border.w};
    return sprite;
}

Asset<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Vec2 pivot, std::string name) {
    if (!texture) throw GameError("A sprite needs a texture.");
    Asset<Sprite> sprite(new Sprite());
    sprite->m_Name = std::move(name);
    sprite->m_PixelSize = texture->Size();
    sprite->m_Sheet = std::move(texture);
    sprite->m_Pivot = pivot;
    return sprite;
}

}  // namespace vh
