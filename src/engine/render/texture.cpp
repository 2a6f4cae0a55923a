/*
 * Keeps a loaded picture encoded until its pixels are wanted, then decodes it on a worker that
 * IsReady starts, or within Picture itself. While the encoded bytes remain, the pixels can be
 * given up and decoded again; Edit discards the bytes and makes the image the only copy. Version
 * numbers for the whole and for single rows tell which rows have changed since a given version.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/render/picture_cache.h"

namespace vh {
namespace {

constexpr int LargestContentSide = 8192;
constexpr Pixel MissingColor{255, 0, 255, 255};

std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Reads the decoded pixels that an earlier run kept, or decodes the bytes and keeps the pixels for the next.
std::optional<Image> DecodeContent(std::span<const std::uint8_t> encoded, const std::filesystem::path& cacheFolder) {
    const PictureCache cache(cacheFolder, encoded);
    if (std::optional<Image> kept = cache.Read()) return kept;
    std::optional<Image> image = Image::Decode(encoded, LargestContentSide);
    // A failed decoding is not kept, so damaged bytes are tried anew each time.
    if (image) cache.Write(*image);
    return image;
}

}  // namespace

// Owned jointly by the texture and its queued task, so the texture can let go of it while the
// worker still has a place to put its result.
struct PictureJob {
    enum class Stage { Waiting, Done, Dropped };

    std::mutex Lock;
    std::condition_variable Finished;
    // Done tells only that the decoding ran; Result is still empty if the bytes could not be read.
    Stage At = Stage::Waiting;
    std::optional<Image> Result;

    void Finish(Stage stage, std::optional<Image> result = std::nullopt) {
        {
            const std::lock_guard lock(Lock);
            At = stage;
            Result = std::move(result);
        }
        // Called after the lock is released, so that a woken thread need not wait for it again.
        Finished.notify_all();
    }
};

Asset<Texture> Texture::Load(const AssetEntry& entry) {
    std::string encoded = ReadFile(entry.File);
    // The size is known from here on without decoding, and also serves for the substitute image if
    // decoding fails later.
    const auto size = Image::Measure(AsBytes(encoded));
    if (!size || std::max(size->Width, size->Height) > LargestContentSide) {
        throw ContentError("{}: not a picture of at most {} pixels a side.", entry.File.string(), LargestContentSide);
    }
    Asset<Texture> texture(new Texture(size->Width, size->Height));
    texture->m_Encoded = std::move(encoded);
    texture->m_Name = entry.File.string();
    texture->m_Repeats = true;
    return texture;
}

Asset<Texture> Texture::Create(Image image) {
    if (image.Pixels().empty()) throw GameError("A texture needs at least one pixel.");
    Asset<Texture> texture(new Texture(image.Width(), image.Height()));
    texture->m_Image = std::move(image);
    return texture;
}

Asset<Texture> Texture::Create(int width, int height, Color fill) {
    return Create(Image(width, height, Pixel::From(fill)));
}

Asset<Texture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    return image && !image->Pixels().empty() ? Create(std::move(*image)) : nullptr;
}

UvRect Texture::UvOf(PixelRect area) const {
    return {Vec2(area.X, area.Y) / Size(), Vec2(area.X + area.Width, area.Y + area.Height) / Size()};
}

bool Texture::IsReady() const {
    // Without encoded bytes the image is the only copy and already present.
    if (m_Encoded.empty() || m_Decoded) return true;
    if (!m_Job) {
        m_Job = std::make_shared<PictureJob>();
        // The task holds its own copy of the bytes and a share in the job, so it never touches the
        // texture from the worker's thread.
        Workers::OfThisRun().Post({
            .Work =
                [job = m_Job, encoded = m_Encoded, folder = PictureCache::Folder()] {
                    job->Finish(PictureJob::Stage::Done, DecodeContent(AsBytes(encoded), folder));
                },
            .Dropped = [job = m_Job] { job->Finish(PictureJob::Stage::Dropped); },
        });
    }
    const std::lock_guard lock(m_Job->Lock);
    return m_Job->At != PictureJob::Stage::Waiting;
}

const Image& Texture::Picture() const {
    if (m_Encoded.empty() || m_Decoded) return m_Image;
    std::optional<Image> image;
    bool decoded = false;
    // Taking the job out lets IsReady post a new one after the pixels have been forgotten.
    if (const std::shared_ptr<PictureJob> job = std::exchange(m_Job, nullptr)) {
        std::unique_lock lock(job->Lock);
        // Blocks until the task has run or been dropped, even if no worker has begun it.
        job->Finished.wait(lock, [&] { return job->At != PictureJob::Stage::Waiting; });
        decoded = job->At == PictureJob::Stage::Done;
        image = std::move(job->Result);
    }
    // Covers both a missing job and a dropped one. A job that ran without a result is not
    // repeated, as the same bytes would fail again.
    if (!decoded) image = DecodeContent(AsBytes(m_Encoded), PictureCache::Folder());
    if (!image) Log::Error("{}: the picture is damaged.", m_Name);
    m_Image = image ? std::move(*image) : Image(m_Width, m_Height, MissingColor);
    m_Decoded = true;
    return m_Image;
}

Image& Texture::Edit() { return Edit({0, 0, m_Width, m_Height}); }

Image& Texture::Edit(PixelRect area) {
    // Must come before the bytes are cleared, since it may still have to decode them.
    Picture();
    // The pixels are now the only copy.
    m_Encoded.clear();
    m_Job = nullptr;
    ++m_Version;
    // The end is clamped from the first row up, so an area outside the picture or of negative
    // height gives an empty span.
    const int first = std::clamp(area.Y, 0, m_Height), end = std::clamp(area.Y + area.Height, first, m_Height);
    if (first == 0 && end == m_Height) {
        m_WholeVersion = m_Version;
    } else {
        // Only the first partial edit fills this, with the version of the last whole change; later
        // the size already fits and the rows keep their versions.
        m_RowVersions.resize(static_cast<std::size_t>(m_Height), m_WholeVersion);
        std::fill(m_RowVersions.begin() + first, m_RowVersions.begin() + end, m_Version);
    }
    return m_Image;
}

// Returns the first changed row and the one past the last, with unchanged rows between them
// included: after edits to rows 2 and 5 it gives {2, 6}.
std::pair<int, int> Texture::RowsChangedSince(unsigned version) const {
    if (version >= m_Version) return {0, 0};
    if (m_WholeVersion > version || m_RowVersions.empty()) return {0, m_Height};
    const auto changed = [version](unsigned row) { return row > version; };
    const auto first = std::find_if(m_RowVersions.begin(), m_RowVersions.end(), changed);
    const auto last = std::find_if(m_RowVersions.rbegin(), m_RowVersions.rend(), changed);
    // An edit that covered no rows raises m_Version without marking any.
    if (first == m_RowVersions.end()) return {0, 0};
    return {static_cast<int>(first - m_RowVersions.begin()), static_cast<int>(m_RowVersions.rend() - last)};
}

void Texture::ForgetPixels() const {
    // Pixels without encoded bytes could not be regained, so they stay.
    if (m_Encoded.empty() || !m_Decoded) return;
    m_Image = Image();
    m_Decoded = false;
}

std::optional<Image> Texture::TakePixels() const {
    // A created or edited texture gives nothing away, since it would lose its only copy.
    if (m_Encoded.empty()) return std::nullopt;
    Picture();
    std::optional<Image> taken(std::move(m_Image));
    m_Image = Image();
    m_Decoded = false;
    return taken;
}

void Texture::SetRepeats(bool repeats) {
    m_Repeats = repeats;
    // Counts as a change of every row, although the pixels stay the same.
    m_WholeVersion = ++m_Version;
}

}  // namespace vh
