#include "engine/render/texture.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vh {
namespace {

constexpr int LargestContentSide = 8192;
constexpr Pixel MissingColor{255, 0, 255, 255};

std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

Asset<Texture> Texture::Load(const AssetEntry& entry) {
    std::string encoded = ReadFile(entry.File);
    const auto size = Image::Measure(AsBytes(encoded));
    if (!size || std::max(size->Width, size->Height) > LargestContentSide) {
        throw ContentError("{}: not a picture of at most {} pixels a side.", entry.File.string(), LargestContentSide);
    }
    Asset<Texture> texture(new Texture(size->Width, size->Height));
    texture->m_Encoded = std::move(encoded);
    texture->m_Name = entry.File.string();
    texture->m_Repeats = true;
    return texture;
}

Asset<Texture> Texture::Create(Image image) {
    if (image.Pixels().empty()) throw GameError("A texture needs at least one pixel.");
    Asset<Texture> texture(new Texture(image.Width(), image.Height()));
    texture->m_Image = std::move(image);
    return texture;
}

Asset<Texture> Texture::Create(int width, int height, Color fill) {
    return Create(Image(width, height, Pixel::From(fill)));
}

Asset<Texture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    return image && !image->Pixels().empty() ? Create(std::move(*image)) : nullptr;
}

UvRect Texture::UvOf(PixelRect area) const {
    return {Vec2(area.X, area.Y) / Size(), Vec2(area.X + area.Width, area.Y + area.Height) / Size()};
}

const Image& Texture::Picture() const {
    if (m_Encoded.empty() || m_Decoded) return m_Image;
    std::optional<Image> image = Image::Decode(AsBytes(m_Encoded), LargestContentSide);
    if (!image) Log::Error("{}: the picture is damaged.", m_Name);
    m_Image = image ? std::move(*image) : Image(m_Width, m_Height, MissingColor);
    m_Decoded = true;
    return m_Image;
}

Image& Texture::Edit() {
    Picture();
    // The pixels are now the only copy.
    m_Encoded.clear();
    ++m_Version;
    return m_Image;
}

void Texture::ForgetPixels() const {
    if (m_Encoded.empty() || !m_Decoded) return;
    m_Image = Image();
    m_Decoded = false;
}

std::optional<Image> Texture::TakePixels() const {
    if (m_Encoded.empty()) return std::nullopt;
    Picture();
    std::optional<Image> taken(std::move(m_Image));
    m_Image = Image();
    m_Decoded = false;
    return taken;
}

void Texture::SetRepeats(bool repeats) {
    m_Repeats = repeats;
    ++m_Version;
}

}  // namespace vh
