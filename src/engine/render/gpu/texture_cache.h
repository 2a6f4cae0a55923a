#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace vh {

/// One context's copies of textures, each as a stack of pages: most are stacks of one. Textures know nothing of it,
/// so they may die at any time, in any run.
class TextureCache {
public:
    /// Uploads the texture first when it is new or has changed. A page of a stack binds the whole stack, and uploads
    /// every page of it that is new or has changed, since what is drawn with one page may show any. Tells whether it
    /// sent a whole picture, rather than nothing or some painted rows.
    bool Bind(const Texture& texture);
    /// Sends as much of a picture of the content, or of its stack, as `texels` allows, and takes what it sent from
    /// them; a large page goes up in bands of rows over several calls. Nothing goes before every page is decoded, and
    /// asking begins their decoding. True once the GPU has all of it, and it can be bound at no cost.
    bool SendPart(const Texture& texture, std::size_t& texels);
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
    /// A page on its way up, band by band.
    struct Sending;
    struct Copy {
        Copy();
        Copy(Copy&&) noexcept;
        ~Copy();

        std::weak_ptr<const void> Original;
        std::vector<Page> Pages;
        GLuint Id = 0;
        std::unique_ptr<Sending> Part;
    };

    static const void* KeyOf(const Texture& texture);
    static bool IsSending(const Copy& copy, std::size_t layer, const Texture& page);
    /// Makes the GPU's copy of the texture current to bind, and finds it a name and room when it is new.
    Copy& Prepare(const Texture& texture);
    static bool IsCurrent(const Page& page, const Texture& texture);

    std::unordered_map<const void*, Copy> m_Copies;
    std::size_t m_PixelsUploaded = 0;
};

}  // namespace vh
