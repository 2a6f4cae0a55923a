#include "engine/render/picture_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/net/digests.h"
#include "engine/net/encoding.h"

namespace vh {
namespace {

constexpr std::array<char, 4> Magic{'V', 'H', 'P', 'X'};
/// The longest side that the content may have.
constexpr std::uint32_t LargestSide = 8192;

/// Written as the machine has it: an entry never leaves the machine that made it.
struct Header {
    std::array<char, 4> Magic{};
    std::uint32_t Version = 0;
    std::uint32_t Width = 0, Height = 0;
    std::array<std::uint8_t, 32> Digest{};
    std::uint64_t Checksum = 0;
};

RunLocal<std::filesystem::path> TheFolder;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Catches a damaged entry, not a forged one: the folder is the player's own. Four lanes, so that it keeps up with
/// reading the file.
std::uint64_t Checksum(std::span<const Pixel> pixels) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
    const std::size_t size = pixels.size_bytes();
    std::array<std::uint64_t, 4> lanes{1, 2, 3, 4};
    constexpr std::uint64_t Prime = 0x9E3779B97F4A7C15ULL;
    std::size_t at = 0;
    for (; at + 32 <= size; at += 32) {
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + at + lane * 8, 8);
            lanes[lane] = (lanes[lane] ^ word) * Prime;
        }
    }
    std::uint64_t sum = size;
    for (; at < size; ++at) sum = (sum ^ bytes[at]) * Prime;
    for (const std::uint64_t lane : lanes) sum = (sum ^ lane) * Prime + (sum >> 29);
    return sum;
}

}  // namespace

const std::filesystem::path& PictureCache::Folder() {
    // A picture may outlive its run, and then it decodes with no cache.
    static const std::filesystem::path none;
    return RunStorage::Exists() ? *TheFolder : none;
}

void PictureCache::UseFolder(std::filesystem::path folder) { *TheFolder = std::move(folder); }

PictureCache::PictureCache(const std::filesystem::path& folder, std::span<const std::uint8_t> encoded) {
    if (folder.empty()) return;
    const Bytes digest = Sha256(encoded);
    std::copy_n(digest.begin(), std::min(digest.size(), m_Digest.size()), m_Digest.begin());
    m_Entry = folder / (ToHex(digest) + ".pixels");
}

std::optional<Image> PictureCache::Read() const {
    if (m_Entry.empty()) return std::nullopt;
    const File file(std::fopen(m_Entry.c_str(), "rb"));
    Header header;
    if (!file || std::fread(&header, sizeof header, 1, file.get()) != 1 || header.Magic != Magic ||
        header.Version != FormatVersion || header.Digest != m_Digest || header.Width == 0 || header.Height == 0 ||
        header.Width > LargestSide || header.Height > LargestSide) {
        return std::nullopt;
    }
    Image image(static_cast<int>(header.Width), static_cast<int>(header.Height));
    const std::span<Pixel> pixels = image.Pixels();
    // Exactly the pixels, and nothing after them.
    if (std::fread(pixels.data(), pixels.size_bytes(), 1, file.get()) != 1 || std::fgetc(file.get()) != EOF ||
        Checksum(pixels) != header.Checksum) {
        return std::nullopt;
    }
    // Marks the entry as still wanted; a folder that cannot be written to only loses it sooner.
    futimens(fileno(file.get()), nullptr);
    return image;
}

void PictureCache::Prune(const std::filesystem::path& folder, std::filesystem::file_time_type::duration unused) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_time_type oldest = fs::file_time_type::clock::now() - unused;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& file = entry->path();
        const std::string extension = file.extension().string();
        // A link is never followed: what it points to is not ours.
        if ((extension != ".pixels" && extension != ".new") || !entry->is_regular_file(error) ||
            entry->is_symlink(error)) {
            continue;
        }
        const fs::file_time_type touched = entry->last_write_time(error);
        if (!error && touched < oldest) fs::remove(file, error);
        error.clear();
    }
}

void PictureCache::Write(const Image& image) const {
    if (m_Entry.empty() || image.Pixels().empty()) return;
    static std::atomic<unsigned> drafts = 0;
    std::error_code ignored;
    std::filesystem::create_directories(m_Entry.parent_path(), ignored);
    const Header header{Magic,
                        FormatVersion,
                        static_cast<std::uint32_t>(image.Width()),
                        static_cast<std::uint32_t>(image.Height()),
                        m_Digest,
                        Checksum(image.Pixels())};
    // Another run may read the entry at the same time, so it appears whole or not at all.
    const std::string draft = fmt::format("{}.{}-{}.new", m_Entry.string(), getpid(), drafts++);
    bool written = false;
    if (const File file{std::fopen(draft.c_str(), "wb")}) {
        written = std::fwrite(&header, sizeof header, 1, file.get()) == 1 &&
                  std::fwrite(image.Pixels().data(), image.Pixels().size_bytes(), 1, file.get()) == 1 &&
                  std::fflush(file.get()) == 0;
    }
    if (written && std::rename(draft.c_str(), m_Entry.c_str()) == 0) return;
    const std::string reason = std::strerror(errno);
    std::remove(draft.c_str());
    Log::Info("Cannot keep a decoded picture in {}: {}", m_Entry.parent_path().string(), reason);
}

}  // namespace vh
