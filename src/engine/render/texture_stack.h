#pragma once

#include "engine/render/texture.h"

namespace vh {

/// Pages of one size that the GPU holds as one texture, so that what is drawn from any of them shares a draw call.
/// An atlas of several pages is one; its sprites name it as their `Stack`.
class TextureStack : public std::enable_shared_from_this<TextureStack> {
public:
    static constexpr std::string_view Kind = "TextureStack";
    /// As many pages as every device can stack.
    static constexpr int MostPages = 256;
    static Asset<TextureStack> Load(const AssetEntry& entry);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int Count() const { return m_Count; }
    /// Null once the page is gone.
    std::shared_ptr<const Texture> Page(int layer) const { return m_Pages.at(static_cast<std::size_t>(layer)).lock(); }
    /// Whether every page that is left could be sent to the GPU at once; those that could not begin to decode.
    bool IsReady() const;

private:
    int m_Width = 0, m_Height = 0, m_Count = 0;
    // The pages hold the stack, and not the other way round.
    std::vector<std::weak_ptr<const Texture>> m_Pages;
};

}  // namespace vh
