/*
 * Turns drawings into PNG bytes by running rsvg-convert as a child process. The document goes to
 * its standard input and the picture comes back from its standard output, both by way of temporary
 * files. `PictureOf` asks the cache first, and the function it passes along converts the document,
 * bleeds the colour and encodes the result again.
 */
#include "rasterizer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "bitmap.h"
#include "engine/base/error.h"

extern char** environ;

namespace vh {
namespace {

/// Raise it when the same document would give another picture.
constexpr int PictureVersion = 1;
/// Far enough for the third mipmap.
constexpr int BleedDistance = 12;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File TemporaryFile() {
    File file(std::tmpfile(), [](std::FILE* open) { return std::fclose(open); });
    if (!file) throw GameError("Cannot make a temporary file.");
    return file;
}

// Since both ends are files and not pipes, neither process can block on a full pipe, and it is
// enough to wait for the child.
void RunConverter(const File& input, const File& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(input.get()), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(output.get()), STDOUT_FILENO);
    char program[] = "rsvg-convert";
    char* arguments[] = {program, nullptr};
    pid_t process = 0;
    const int failure = posix_spawnp(&process, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) throw GameError("Cannot run rsvg-convert; it is in the package librsvg2-bin.");

    int status = 0;
    // A status other than 0 covers a failing exit code as well as a death by signal.
    if (waitpid(process, &status, 0) < 0 || status != 0) throw GameError("rsvg-convert refused the drawing.");
}

}  // namespace

std::string Rasterize(const std::string& document) {
    const File input = TemporaryFile(), output = TemporaryFile();
    std::fwrite(document.data(), 1, document.size(), input.get());
    // The child shares this file's offset and would otherwise start reading at the end. Rewinding
    // also writes out the bytes that are still in the buffer.
    std::rewind(input.get());
    RunConverter(input, output);

    std::fseek(output.get(), 0, SEEK_END);
    std::string png(static_cast<std::size_t>(std::ftell(output.get())), '\0');
    std::rewind(output.get());
    png.resize(std::fread(png.data(), 1, png.size(), output.get()));
    return png;
}

// Drawings with equal documents share one key, whatever their names, pivots or places.
std::string PictureKey(const Drawing& drawing) {
    return fmt::format("picture{}-{}", PictureVersion, Fingerprint(drawing.Document));
}

std::string PictureOf(const Drawing& drawing, const Cache& cache) {
    try {
        return cache.Bytes(PictureKey(drawing), [&] {
            Bitmap bitmap = Bitmap::FromPng(Rasterize(drawing.Document));
            bitmap.BleedColor(BleedDistance);
            return bitmap.ToPng();
        });
    } catch (const GameError& error) {
        // The converter sees only the document, so the place in the source is added here.
        throw ContentError("{}: {}", drawing.Place, error.what());
    }
}

}  // namespace vh
