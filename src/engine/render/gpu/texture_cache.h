#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace vh {

/// One context's copies of textures, each as a stack of pages: most are stacks of one. Textures know nothing of it,
/// so they may die at any time, in any run.
class TextureCache {
public:
    /// Uploads the texture first when it is new or has changed. A page of a stack binds the whole stack, and uploads
    /// every page of it that is new or has changed, since what is drawn with one page may show any.
    void Bind(const Texture& texture);
    /// Whether the GPU has the texture as it is now, and every page of its stack.
    bool IsCurrent(const Texture& texture) const;
    void ForgetDestroyed();

private:
    struct Page {
        std::weak_ptr<const Texture> Original;
        unsigned Version = 0;
        /// Sent as grey and alpha, which painted rows must then be too.
        bool Grey = false;
    };
    struct Copy {
        std::weak_ptr<const void> Original;
        std::vector<Page> Pages;
        GLuint Id = 0;
    };

    static const void* KeyOf(const Texture& texture);
    static bool IsCurrent(const Page& page, const Texture& texture);

    std::unordered_map<const void*, Copy> m_Copies;
    std::size_t m_PixelsUploaded = 0;
};

}  // namespace vh
