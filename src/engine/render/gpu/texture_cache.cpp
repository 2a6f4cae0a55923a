#include "engine/render/gpu/texture_cache.h"

#include <algorithm>

#include "engine/platform/memory.h"
#include "engine/render/gpu/texels.h"
#include "engine/render/texture_stack.h"

namespace vh {
namespace {

constexpr GLenum Target = GL_TEXTURE_2D_ARRAY;
/// Uploads of more pixels than this, a page of an atlas, leave enough freed memory behind to be worth returning.
constexpr std::size_t PixelsWorthReturning = 1 << 20;

void SetSampling(bool repeats, int levels) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(Target, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(Target, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(Target, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

int HalvingsOf(const Texture& texture) { return texture.Repeats() ? SmallestMipmap : 0; }

/// Room for every page of the stack, which its pages fill as they are first drawn.
void Allocate(const TextureStack& stack, const Texture& page) {
    const int levels = TexelLevels::CountFor(stack.Width(), stack.Height(), HalvingsOf(page));
    for (int level = 0; level < levels; ++level) {
        glTexImage3D(Target, level, GL_RGBA, std::max(stack.Width() >> level, 1), std::max(stack.Height() >> level, 1),
                     stack.Count(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    SetSampling(page.Repeats(), levels);
}

struct Sent {
    std::size_t Pixels = 0;
    bool Grey = false;
};

/// Sends only the rows that were painted since the GPU's copy was made, where that copy can take them as they are: a
/// picture made in this run, with no smaller copies, whose rows still fit its channels. Nothing when all must go.
std::optional<std::size_t> Mend(const Texture& texture, unsigned since, bool grey) {
    if (texture.IsFromFile() || HalvingsOf(texture) > 0) return std::nullopt;
    const auto [first, end] = texture.RowsChangedSince(since);
    if (end - first == texture.Height()) return std::nullopt;
    if (first == end) return 0;
    const std::vector<std::uint8_t> texels = TexelRows(texture.Picture(), first, end, grey ? 2 : 4);
    if (texels.empty()) return std::nullopt;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage3D(Target, 0, 0, first, texture.Layer(), texture.Width(), end - first, 1,
                    grey ? GL_LUMINANCE_ALPHA : GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(end - first);
}

/// A picture as the GPU takes it. One that its file can give again hands over its pixels, which spares a copy of the
/// largest pages; a painted one is read where it lies.
TexelLevels LevelsOf(const Texture& texture) {
    const int halvings = HalvingsOf(texture);
    const bool mayBeGrey = texture.Stack() == nullptr;
    if (std::optional<Image> taken = texture.TakePixels()) return TexelLevels(std::move(*taken), halvings, mayBeGrey);
    return TexelLevels(TexelLevels::Borrowed{}, texture.Picture(), halvings, mayBeGrey);
}

GLenum FormatOf(const TexelLevels& levels) { return levels.IsGrey() ? GL_LUMINANCE_ALPHA : GL_RGBA; }

/// Rows `first` to `end` of one level, into the texture's own page.
void SendRows(const Texture& texture, const TexelLevels& levels, int level, int first, int end) {
    const TexelLevels::Level& texels = levels[level];
    const std::size_t row = static_cast<std::size_t>(texels.Width) * static_cast<std::size_t>(levels.Channels());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage3D(Target, level, 0, first, texture.Layer(), texels.Width, end - first, 1, FormatOf(levels),
                    GL_UNSIGNED_BYTE, texels.Bytes.data() + static_cast<std::size_t>(first) * row);
}

/// Room for a picture that has no stack, which its rows then fill.
void AllocateAlone(const TexelLevels& levels, bool repeats) {
    const auto format = static_cast<GLint>(FormatOf(levels));
    for (int level = 0; level < levels.Count(); ++level) {
        glTexImage3D(Target, level, format, levels[level].Width, levels[level].Height, 1, 0, FormatOf(levels),
                     GL_UNSIGNED_BYTE, nullptr);
    }
    SetSampling(repeats, levels.Count());
}

Sent Upload(const Texture& texture) {
    const bool stacked = texture.Stack() != nullptr;
    const TexelLevels levels = LevelsOf(texture);

    const GLenum format = FormatOf(levels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; level < levels.Count(); ++level) {
        const TexelLevels::Level& texels = levels[level];
        if (stacked) {
            glTexSubImage3D(Target, level, 0, 0, texture.Layer(), texels.Width, texels.Height, 1, format,
                            GL_UNSIGNED_BYTE, texels.Bytes.data());
        } else {
            glTexImage3D(Target, level, static_cast<GLint>(format), texels.Width, texels.Height, 1, 0, format,
                         GL_UNSIGNED_BYTE, texels.Bytes.data());
        }
    }
    if (!stacked) SetSampling(texture.Repeats(), levels.Count());
    // Drawing needs only the GPU's copy from now on.
    texture.ForgetPixels();
    return {static_cast<std::size_t>(levels[0].Width) * levels[0].Height, levels.IsGrey()};
}

}  // namespace

struct TextureCache::Sending {
    Sending(const Texture& page, std::size_t layer)
        : Original(page.weak_from_this()), Version(page.Version()), Layer(layer), Levels(LevelsOf(page)) {}

    std::weak_ptr<const Texture> Original;
    unsigned Version;
    std::size_t Layer;
    TexelLevels Levels;
    /// What goes next.
    int Level = 0, Row = 0;
};

TextureCache::Copy::Copy() = default;
TextureCache::Copy::Copy(Copy&&) noexcept = default;
TextureCache::Copy::~Copy() = default;

const void* TextureCache::KeyOf(const Texture& texture) {
    return texture.Stack() ? static_cast<const void*>(texture.Stack()) : &texture;
}

TextureCache::Copy& TextureCache::Prepare(const Texture& texture) {
    const TextureStack* stack = texture.Stack();
    Copy& copy = m_Copies[KeyOf(texture)];
    if (copy.Id == 0) glGenTextures(1, &copy.Id);
    glBindTexture(Target, copy.Id);
    // An expired original means that this is new at the address of an old one.
    if (copy.Original.expired()) {
        copy.Original = stack ? std::weak_ptr<const void>(stack->weak_from_this()) : texture.weak_from_this();
        copy.Pages.assign(stack ? static_cast<std::size_t>(stack->Count()) : 1, {});
        copy.Part = nullptr;
        if (stack) Allocate(*stack, texture);
    }
    return copy;
}

bool TextureCache::Bind(const Texture& texture) {
    const TextureStack* stack = texture.Stack();
    Copy& copy = Prepare(texture);
    bool sentWhole = false;
    for (std::size_t layer = 0; layer < copy.Pages.size(); ++layer) {
        const auto page = stack ? stack->Page(static_cast<int>(layer)) : texture.shared_from_this();
        Page& held = copy.Pages[layer];
        if (!page || IsCurrent(held, *page)) continue;
        if (held.Original.lock() == page) {
            if (const std::optional<std::size_t> mended = Mend(*page, held.Version, held.Grey)) {
                m_PixelsUploaded += *mended;
                held.Version = page->Version();
                continue;
            }
        }
        if (copy.Part && copy.Part->Layer == layer) copy.Part = nullptr;
        const Sent sent = Upload(*page);
        m_PixelsUploaded += sent.Pixels;
        held = {page, page->Version(), sent.Grey};
        sentWhole = true;
    }
    return sentWhole;
}

bool TextureCache::IsSending(const Copy& copy, std::size_t layer, const Texture& page) {
    return copy.Part && copy.Part->Layer == layer && copy.Part->Original.lock().get() == &page &&
           copy.Part->Version == page.Version();
}

bool TextureCache::SendPart(const Texture& texture, std::size_t& texels) {
    const TextureStack* stack = texture.Stack();
    const auto pageOf = [&](std::size_t layer) {
        return stack ? stack->Page(static_cast<int>(layer)) : texture.shared_from_this();
    };
    // Every page that is still wanted decodes side by side, and they go up one after another once all are ready.
    if (const auto found = m_Copies.find(KeyOf(texture)); found == m_Copies.end() || found->second.Original.expired()) {
        if (!(stack ? stack->IsReady() : texture.IsReady())) return false;
    } else {
        bool ready = true;
        for (std::size_t layer = 0; layer < found->second.Pages.size(); ++layer) {
            const auto page = pageOf(layer);
            if (!page || IsCurrent(found->second.Pages[layer], *page) || IsSending(found->second, layer, *page))
                continue;
            ready = page->IsReady() && ready;
        }
        if (!ready) return false;
    }
    Copy& copy = Prepare(texture);
    for (std::size_t layer = 0; layer < copy.Pages.size(); ++layer) {
        const auto page = pageOf(layer);
        Page& held = copy.Pages[layer];
        if (!page || IsCurrent(held, *page)) continue;
        if (texels == 0) return false;
        if (!IsSending(copy, layer, *page)) {
            copy.Part = std::make_unique<Sending>(*page, layer);
            if (!stack) AllocateAlone(copy.Part->Levels, page->Repeats());
        }
        Sending* part = copy.Part.get();
        while (texels > 0 && part->Level < part->Levels.Count()) {
            const TexelLevels::Level& level = part->Levels[part->Level];
            const auto width = static_cast<std::size_t>(level.Width);
            const int rows = static_cast<int>(
                std::clamp<std::size_t>(texels / width, 1, static_cast<std::size_t>(level.Height - part->Row)));
            SendRows(*page, part->Levels, part->Level, part->Row, part->Row + rows);
            texels -= std::min(texels, width * static_cast<std::size_t>(rows));
            part->Row += rows;
            if (part->Row == level.Height) {
                ++part->Level;
                part->Row = 0;
            }
        }
        if (part->Level < part->Levels.Count()) return false;
        // Its texels go now, which leaves enough free memory to be worth returning.
        m_PixelsUploaded += static_cast<std::size_t>(page->Width()) * static_cast<std::size_t>(page->Height());
        held = {page, part->Version, part->Levels.IsGrey()};
        copy.Part = nullptr;
        page->ForgetPixels();
    }
    return true;
}

bool TextureCache::IsCurrent(const Page& page, const Texture& texture) {
    return page.Original.lock().get() == &texture && page.Version == texture.Version();
}

bool TextureCache::IsCurrent(const Texture& texture) const {
    const auto copy = m_Copies.find(KeyOf(texture));
    if (copy == m_Copies.end() || copy->second.Original.expired()) return false;
    const TextureStack* stack = texture.Stack();
    if (!stack) return IsCurrent(copy->second.Pages.at(0), texture);
    for (int layer = 0; layer < stack->Count(); ++layer) {
        const auto page = stack->Page(layer);
        if (page && !IsCurrent(copy->second.Pages.at(static_cast<std::size_t>(layer)), *page)) return false;
    }
    return true;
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
