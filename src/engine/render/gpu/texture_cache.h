#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <unordered_map>

#include "engine/render/texture.h"

namespace vh {

/// One context's copies of textures. Textures know nothing of it, so they may die at any time, in any run.
class TextureCache {
public:
    /// Uploads the texture first when it is new or has changed.
    void Bind(const Texture& texture);
    /// Whether the GPU has the texture as it is now.
    bool IsCurrent(const Texture& texture) const;
    void ForgetDestroyed();

private:
    struct Copy {
        std::weak_ptr<const Texture> Original;
        unsigned Version = 0;
        GLuint Id = 0;
    };

    std::unordered_map<const Texture*, Copy> m_Copies;
    std::size_t m_PixelsUploaded = 0;
};

}  // namespace vh
