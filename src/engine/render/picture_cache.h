#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/render/image.h"

namespace vh {

/// Decoded pictures of the content, kept on disk from one run to the next, since reading pixels takes a fraction of
/// the time that decoding them does. An entry is named by a digest of the picture's file and carries the version of
/// its format; one that is damaged, cut short, of another version or of other bytes is ignored and written anew.
/// Any thread may use it: each call names its folder.
class PictureCache {
public:
    /// Raised whenever what is stored changes shape.
    static constexpr std::uint32_t FormatVersion = 1;

    /// How long an entry stays that no start has read, since the content changes under it with every update.
    static constexpr std::chrono::hours UnusedLifetime{24 * 30};

    /// The folder of this run's entries; none until set, and then nothing is kept.
    static const std::filesystem::path& Folder();
    static void UseFolder(std::filesystem::path folder);

    /// The digest that names the entry of these encoded bytes.
    explicit PictureCache(const std::filesystem::path& folder, std::span<const std::uint8_t> encoded);

    /// Renews the entry's time when it is read whole.
    std::optional<Image> Read() const;
    /// Failing to write costs only time at the next start, so it is logged as information.
    void Write(const Image& image) const;

    const std::filesystem::path& Entry() const { return m_Entry; }

    /// Removes the entries, and the drafts of a run that stopped while writing, that nothing has read or written for
    /// `unused`; it leaves every other file alone. It lists the folder, so it belongs on a worker thread.
    static void Prune(const std::filesystem::path& folder,
                      std::filesystem::file_time_type::duration unused = UnusedLifetime);

private:
    std::filesystem::path m_Entry;
    std::array<std::uint8_t, 32> m_Digest{};
};

}  // namespace vh
