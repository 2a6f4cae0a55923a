#include "engine/render/gpu/texture_cache.h"

namespace vh {
namespace {

// Smaller copies than these would mix neighbours in an atlas.
constexpr int SmallestMipmap = 2;
constexpr std::array<GLenum, 2> WrapAxes{GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T};

std::vector<Pixel> Premultiplied(const Image& image) {
    std::vector<Pixel> pixels(image.Pixels().begin(), image.Pixels().end());
    for (Pixel& pixel : pixels) {
        if (pixel.A == 255) continue;
        pixel.R = static_cast<std::uint8_t>((pixel.R * pixel.A + 127) / 255);
        pixel.G = static_cast<std::uint8_t>((pixel.G * pixel.A + 127) / 255);
        pixel.B = static_cast<std::uint8_t>((pixel.B * pixel.A + 127) / 255);
    }
    return pixels;
}

void Upload(const Texture& texture) {
    const Image& image = texture.Picture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(image).data());
    for (const GLenum axis : WrapAxes) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.Repeats() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (texture.Repeats()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipmap);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // Drawing needs only the GPU's copy from now on.
    texture.ForgetPixels();
}

}  // namespace

void TextureCache::Bind(const Texture& texture) {
    Copy& copy = m_Copies[&texture];
    if (copy.Id == 0) glGenTextures(1, &copy.Id);
    glBindTexture(GL_TEXTURE_2D, copy.Id);
    // An expired original means that this texture is new at the address of an old one.
    if (!copy.Original.expired() && copy.Version == texture.Version()) return;
    Upload(texture);
    copy.Original = texture.weak_from_this();
    copy.Version = texture.Version();
}

void TextureCache::ForgetDestroyed() {
    std::erase_if(m_Copies, [](const auto& entry) {
        if (!entry.second.Original.expired()) return false;
        glDeleteTextures(1, &entry.second.Id);
        return true;
    });
}

}  // namespace vh
