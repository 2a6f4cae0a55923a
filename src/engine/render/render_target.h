#pragma once

#include "engine/render/texture.h"

namespace vh {

/// A picture that a camera draws into in place of the screen; see `Camera::Render`.
class RenderTarget {
public:
    RenderTarget(int width, int height) : m_Picture(width, height) {}

    int Width() const { return m_Picture.Width(); }
    int Height() const { return m_Picture.Height(); }
    /// What was drawn last; transparent before that.
    const Image& Picture() const { return m_Picture; }
    std::shared_ptr<Texture> ToTexture() const { return Texture::Create(m_Picture); }

private:
    friend class Camera;

    Image m_Picture;
};

}  // namespace vh
