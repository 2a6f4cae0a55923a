#include "engine/render/sprite.h"

#include "engine/render/texture_stack.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

/// A sprite's element in an atlas. Its `Rect` is in texels from the top left. An atlas may keep only part of a sprite
/// whose edges are clear: `Trim` then tells how many clear texels were cut from its left, top, right and bottom. An
/// atlas of several pages names the `Stack` that they make.
struct SpriteDefinition {
    void Describe(Members& members);

    Asset<vh::Texture> Texture;
    Asset<TextureStack> Stack;
    std::optional<Vec4> Rect;
    Vec2 Pivot{0.5f};
    Vec4 Border{0};
    Vec4 Trim{0};
    float Density = 1;
};

VH_DESCRIBE_STRUCT(SpriteDefinition, Texture, Stack, Rect, Pivot, Border, Trim, Density)

}  // namespace

Asset<Sprite> Sprite::Load(const AssetEntry& entry) {
    SpriteDefinition read;
    ReadMembers([&](Members& members) { read.Describe(members); }, *entry.Xml, nullptr, {"name", "labels"});
    if (!read.Texture) entry.Xml->Fail("a sprite needs a Texture");
    if (read.Stack && read.Texture->Stack() != read.Stack.get()) entry.Xml->Fail("the Texture is no page of the Stack");
    const Vec2 sheet = read.Texture->Size();
    const Vec4 rect = read.Rect.value_or(Vec4(0, 0, sheet));
    const Vec2 size(rect.z, rect.w), min(rect.x, sheet.y - rect.y - rect.w);
    if (std::min(size.x, size.y) <= 0 || std::min(min.x, rect.y) < 0 || min.y < 0 || min.x + size.x > sheet.x) {
        entry.Xml->Fail("the Rect must lie inside the texture");
    }
    if (read.Density <= 0) entry.Xml->Fail("the Density must be above 0");
    if (glm::any(glm::lessThan(read.Trim, Vec4(0)))) entry.Xml->Fail("a Trim cannot be negative");

    Asset<Sprite> sprite = Create(read.Texture, read.Pivot, entry.Address);
    sprite->m_Kept = {min / sheet, (min + size) / sheet};
    // The whole sprite, with y up: the trim's left and bottom lie below its kept part, its right and top above.
    const Vec2 wholeMin = min - Vec2(read.Trim.x, read.Trim.w),
               wholeSize = size + Vec2(read.Trim.x + read.Trim.z, read.Trim.y + read.Trim.w);
    sprite->m_Uv = {wholeMin / sheet, (wholeMin + wholeSize) / sheet};
    sprite->m_PixelSize = wholeSize / read.Density;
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

bool KeptShare(float a, float b, float low, float high, float& from, float& to) {
    if (a == b) {
        from = 0;
        to = 1;
        return a >= low && a <= high;
    }
    from = std::clamp((low - a) / (b - a), 0.0f, 1.0f);
    to = std::clamp((high - a) / (b - a), 0.0f, 1.0f);
    if (from > to) std::swap(from, to);
    return from < to;
}

}  // namespace vh
