#include "engine/render/gpu/texture_cache.h"

#include "engine/platform/memory.h"
#include "engine/render/gpu/texels.h"

namespace vh {
namespace {

constexpr std::array<GLenum, 2> WrapAxes{GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T};
/// Uploads of more pixels than this, a page of an atlas, leave enough freed memory behind to be worth returning.
constexpr std::size_t PixelsWorthReturning = 1 << 20;

/// Returns how many pixels it sent.
std::size_t Upload(const Texture& texture) {
    // A picture that its file can give again hands over its pixels, which spares a copy of the largest pages.
    std::optional<Image> taken = texture.TakePixels();
    const TexelLevels levels(taken ? std::move(*taken) : Image(texture.Picture()),
                             texture.Repeats() ? SmallestMipmap : 0);

    const GLenum format = levels.IsGrey() ? GL_LUMINANCE_ALPHA : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; level < levels.Count(); ++level) {
        const TexelLevels::Level& texels = levels[level];
        glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), texels.Width, texels.Height, 0, format,
                     GL_UNSIGNED_BYTE, texels.Bytes.data());
    }
    for (const GLenum axis : WrapAxes) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.Count() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels.Count() - 1);
    // Drawing needs only the GPU's copy from now on.
    texture.ForgetPixels();
    return static_cast<std::size_t>(levels[0].Width) * levels[0].Height;
}

}  // namespace

void TextureCache::Bind(const Texture& texture) {
    Copy& copy = m_Copies[&texture];
    if (copy.Id == 0) glGenTextures(1, &copy.Id);
    glBindTexture(GL_TEXTURE_2D, copy.Id);
    // An expired original means that this texture is new at the address of an old one.
    if (!copy.Original.expired() && copy.Version == texture.Version()) return;
    m_PixelsUploaded += Upload(texture);
    copy.Original = texture.weak_from_this();
    copy.Version = texture.Version();
}

bool TextureCache::IsCurrent(const Texture& texture) const {
    const auto copy = m_Copies.find(&texture);
    return copy != m_Copies.end() && !copy->second.Original.expired() && copy->second.Version == texture.Version();
}

void TextureCache::ForgetDestroyed() {
    // The pictures' decoded pixels and staging copies are gone by now.
    if (std::exchange(m_PixelsUploaded, 0) > PixelsWorthReturning) ReturnFreedMemory();
    std::erase_if(m_Copies, [](const auto& entry) {
        if (!entry.second.Original.expired()) return false;
        glDeleteTextures(1, &entry.second.Id);
        return true;
    });
}

}  // namespace vh
