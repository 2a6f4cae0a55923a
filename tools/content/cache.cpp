/*
 * Keeps the files that slow work yields, one entry per key in a folder, and reads them back
 * instead of doing the work again. A lookup that finds no entry, or one that does not parse, runs
 * the maker and writes its result under the key. A single string takes the same path as a list of
 * one file.
 */
#include "cache.h"

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "engine/base/files.h"

namespace vh {

std::string Fingerprint(std::string_view bytes) {
    // 64-bit FNV-1a.
    std::uint64_t hash = 0xcbf29ce484222325;
    // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and the
    // hash would differ between platforms.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return fmt::format("{:016x}-{:x}", hash, bytes.size());
}

Cache Cache::FromEnvironment(const std::filesystem::path& fallback) {
    const char* named = std::getenv("VORUNHALE_CONTENT_CACHE");
    return Cache(named && *named ? std::filesystem::path(named) : fallback);
}

// An entry is a line with the number of files, then for each a line "size name" and its bytes.
std::vector<OutputFile> Cache::Files(const std::string& key,
                                     const std::function<std::vector<OutputFile>()>& make) const {
    if (auto kept = Read(key)) return std::move(*kept);
    std::vector<OutputFile> files = make();
    std::string entry = fmt::format("{}\n", files.size());
    for (const OutputFile& file : files) entry += fmt::format("{} {}\n", file.Bytes.size(), file.Name) + file.Bytes;
    // Another build that shares the folder must not read a half-written entry.
    WriteFileAtomically(Folder / key, entry);
    return files;
}

std::string Cache::Bytes(const std::string& key, const std::function<std::string()>& make) const {
    return Files(key, [&] { return std::vector<OutputFile>{{"bytes", make()}}; }).at(0).Bytes;
}

std::optional<std::vector<OutputFile>> Cache::Read(const std::string& key) const {
    if (!std::filesystem::is_regular_file(Folder / key)) return std::nullopt;
    const std::string bytes = ReadFile(Folder / key);
    std::istringstream entry(bytes);
    std::size_t count = 0;
    // The bound keeps a damaged count from asking for a huge allocation.
    if (!(entry >> count) || count > bytes.size()) return std::nullopt;
    entry.ignore();

    std::vector<OutputFile> files(count);
    for (OutputFile& file : files) {
        std::size_t size = 0;
        if (!(entry >> size) || size > bytes.size()) return std::nullopt;
        // Skips the one space after the size; the name then runs to the end of the line and may
        // hold spaces itself.
        std::getline(entry.ignore(), file.Name);
        file.Bytes.resize(size);
        if (!entry.read(file.Bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    }
    return files;
}

}  // namespace vh
