/*
 * Reads whole files into strings and replaces files through a draft written beside the target.
 * Both ways end in a `GameError` with the path and the system's reason on failure, and the `File`
 * handle closes itself on every way out.
 */
#include "engine/base/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/base/error.h"

namespace vh {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    std::string contents;
    // Read at once to the size that the file has, rather than grown and copied block by block; what may follow, as in
    // a file that grows meanwhile, is read as before.
    struct stat facts {};
    // Pipes, devices and files that report no size skip this and are read by the loop below.
    if (file && fstat(fileno(file.get()), &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size > 0) {
        contents.resize(static_cast<std::size_t>(facts.st_size));
        // Shrinks to what was really read, in case the file became shorter meanwhile.
        contents.resize(std::fread(contents.data(), 1, contents.size(), file.get()));
    }
    char block[16384];
    while (file && !std::feof(file.get()) && !std::ferror(file.get())) {
        contents.append(block, std::fread(block, 1, sizeof block, file.get()));
    }
    if (!file || std::ferror(file.get())) throw GameError("Cannot read {}: {}", path.string(), std::strerror(errno));
    return contents;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    static std::atomic<unsigned> drafts = 0;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The process id and the counter keep simultaneous writers off each other's drafts. The same
    // folder keeps the rename within one file system.
    const std::string draft = fmt::format("{}.{}-{}.new", path.string(), getpid(), drafts++);
    const File file(std::fopen(draft.c_str(), "wb"));
    // `fwrite` returns 0 for an item of size 0, so empty contents skip it. The data must reach the
    // disk before the rename, or a crash could leave the new name on a partly written file.
    if (file && (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1) &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
        std::rename(draft.c_str(), path.c_str()) == 0) {
        return;
    }
    // Taken first, because `remove` may change `errno`.
    const std::string reason = std::strerror(errno);
    std::remove(draft.c_str());
    throw GameError("Cannot write {}: {}", path.string(), reason);
}

}  // namespace vh
