#include "engine/render/picture_cache.h"

#include <chrono>
#include <thread>

#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "support/paths.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

namespace fs = std::filesystem;

std::vector<Pixel> PixelsOf(const Image& image) { return {image.Pixels().begin(), image.Pixels().end()}; }

std::span<const std::uint8_t> AsSpan(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// A picture of the content in a file, and a cache folder that the run keeps its pixels in.
struct CachedPicture {
    CachedPicture() {
        Original.Fill({1, 0, 2, 1}, Pixel{200, 100, 0, 255});
        Original.Set(0, 2, Pixel{0, 0, 0, 0});
        const std::vector<std::uint8_t> png = Original.EncodePng();
        Encoded.assign(png.begin(), png.end());
        WriteFileAtomically(File(), Encoded);
        PictureCache::UseFolder(Cache());
    }

    fs::path File() const { return Folder.Path() / "page.png"; }
    fs::path Cache() const { return Folder.Path() / "cache"; }
    PictureCache Entry() const { return PictureCache(Cache(), AsSpan(Encoded)); }
    Asset<Texture> Load() const { return Texture::Load({.Kind = "Texture", .File = File()}); }

    TestGame Game;
    TemporaryFolder Folder;
    Image Original{5, 3, Pixel{10, 20, 30, 255}};
    std::string Encoded;
};

/// The first decoding keeps the pixels, and the next start takes them from there rather than from the file.
TEST(PictureCache, ADecodedPictureIsKeptAndReadNextTime) {
    const CachedPicture picture;
    EXPECT_FALSE(picture.Entry().Read());
    EXPECT_EQ(PixelsOf(picture.Load()->Picture()), PixelsOf(picture.Original));
    const std::optional<Image> kept = picture.Entry().Read();
    ASSERT_TRUE(kept);
    EXPECT_EQ(PixelsOf(*kept), PixelsOf(picture.Original));

    // What the entry holds is what is shown, so a different picture there proves that the file was not decoded.
    const Image marked(5, 3, Pixel{1, 2, 3, 4});
    picture.Entry().Write(marked);
    EXPECT_EQ(PixelsOf(picture.Load()->Picture()), PixelsOf(marked));

    // Other bytes have an entry of their own.
    Image other = picture.Original;
    other.Set(4, 2, Pixel{9, 9, 9, 255});
    const std::vector<std::uint8_t> png = other.EncodePng();
    EXPECT_FALSE(PictureCache(picture.Cache(), png).Read());
}

/// A damaged or outdated entry is passed over, the file is decoded, and the entry is made whole again.
TEST(PictureCache, ABadEntryIsIgnoredAndWrittenAnew) {
    const struct {
        const char* Damage;
        void (*Apply)(std::string& entry);
    } cases[] = {
        {"cut short", [](std::string& entry) { entry.resize(entry.size() - 3); }},
        {"only a header", [](std::string& entry) { entry.resize(20); }},
        {"empty", [](std::string& entry) { entry.clear(); }},
        {"a changed pixel", [](std::string& entry) { entry[entry.size() - 5] ^= 0x40; }},
        {"bytes after the pixels", [](std::string& entry) { entry += "xyz"; }},
        {"another format version", [](std::string& entry) { entry[4] = static_cast<char>(entry[4] + 1); }},
        {"another picture's digest", [](std::string& entry) { entry[20] ^= 1; }},
        {"a huge size", [](std::string& entry) { entry.replace(8, 8, std::string(8, '\x7f')); }},
        {"not an entry", [](std::string& entry) { entry = std::string(entry.size(), 'a'); }},
    };
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        const CachedPicture picture;
        picture.Load()->Picture();
        const fs::path entry = picture.Entry().Entry();
        std::string bytes = ReadFile(entry);
        apply(bytes);
        WriteFileAtomically(entry, bytes);
        EXPECT_FALSE(picture.Entry().Read());

        EXPECT_EQ(PixelsOf(picture.Load()->Picture()), PixelsOf(picture.Original));
        const std::optional<Image> rewritten = picture.Entry().Read();
        ASSERT_TRUE(rewritten);
        EXPECT_EQ(PixelsOf(*rewritten), PixelsOf(picture.Original));
    }
}

/// With no folder, or one that cannot be written, pictures still decode.
TEST(PictureCache, NoPlaceToKeepCostsNothingButTime) {
    const CachedPicture picture;
    PictureCache::UseFolder({});
    EXPECT_EQ(PixelsOf(picture.Load()->Picture()), PixelsOf(picture.Original));
    EXPECT_FALSE(fs::exists(picture.Cache()));

    WriteFileAtomically(picture.Cache(), "a file where the folder should be");
    PictureCache::UseFolder(picture.Cache());
    EXPECT_EQ(PixelsOf(picture.Load()->Picture()), PixelsOf(picture.Original));
}

/// Pruning removes what no start has read for long, and only that: a read renews an entry, and files that are not
/// entries stay whatever their age.
TEST(PictureCache, EntriesThatNoStartReadForLongArePruned) {
    const CachedPicture picture;
    picture.Load()->Picture();
    const fs::path read = picture.Entry().Entry();
    const fs::path unread = picture.Cache() / (std::string(64, 'a') + ".pixels");
    const fs::path draft = picture.Cache() / (std::string(64, 'b') + ".pixels.12-0.new");
    const fs::path fresh = picture.Cache() / (std::string(64, 'c') + ".pixels");
    const fs::path other = picture.Cache() / "notes.txt";
    const fs::path linked = picture.Cache() / (std::string(64, 'd') + ".pixels");
    for (const fs::path& file : {unread, draft, fresh, other}) WriteFileAtomically(file, "x");
    fs::create_symlink(other, linked);

    const auto longAgo = fs::file_time_type::clock::now() - PictureCache::UnusedLifetime - std::chrono::hours(1);
    for (const fs::path& file : {read, unread, draft, other}) fs::last_write_time(file, longAgo);
    ASSERT_TRUE(picture.Entry().Read());
    PictureCache::Prune(picture.Cache());

    EXPECT_TRUE(fs::exists(read)) << "read at this start";
    EXPECT_FALSE(fs::exists(unread));
    EXPECT_FALSE(fs::exists(draft)) << "left by a run that stopped";
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(other)) << "not an entry";
    EXPECT_TRUE(fs::is_symlink(linked)) << "a link is not followed";
    PictureCache::Prune(picture.Folder.Path() / "missing");
}

/// Decoding on a worker gives the same pixels, and asking for them early waits rather than failing.
TEST(Texture, DecodesOnAWorkerWhenAskedWhetherReady) {
    const CachedPicture picture;
    for (const bool waitForReady : {true, false}) {
        const Asset<Texture> texture = picture.Load();
        if (waitForReady) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!texture->IsReady() && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            EXPECT_TRUE(texture->IsReady());
        } else {
            texture->IsReady();
        }
        EXPECT_EQ(PixelsOf(texture->Picture()), PixelsOf(picture.Original));
        EXPECT_TRUE(texture->IsReady());
    }
}

}  // namespace
}  // namespace vh::test
