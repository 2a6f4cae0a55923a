#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <utility>

#include "app/components.h"
#include "comparison.h"
#include "crowd.h"
#include "engine/platform/window.h"
#include "engine/render/picture_cache.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "resident.h"

// From nothing to a sign-in form that takes a name, as a player starts the game.
namespace vh::bench {
namespace {

constexpr int MostFrames = 600;
/// Begins the line with the figure, since the game may print lines of its own.
constexpr std::string_view StartMarker = "start milliseconds: ";

/// The field for the name is shown, with nothing loading over it.
bool CanSignIn() {
    const Ref<Object> field = Object::Find("username");
    return field && field->Has<InputField>() && field->Get<InputField>()->IsEnabledAndActive() &&
           !Object::Find("loading");
}

/// Where the runs keep their decoded pictures, as a player's starts do; gone when the program ends.
struct CacheFolder {
    CacheFolder() { std::filesystem::remove_all(Path.parent_path()); }
    ~CacheFolder() { std::filesystem::remove_all(Path.parent_path()); }

    const std::filesystem::path Path =
        std::filesystem::temp_directory_path() / fmt::format("vorunhale-bench-{}", getpid()) / "pictures";
};

/// The first start after installing, when there is nothing to read in place of decoding.
bool WithEmptyCache() {
    const char* value = std::getenv("VORUNHALE_BENCH_EMPTY_CACHE");
    return value && *value && std::string_view(value) != "0";
}

/// Where a fresh process finds the folder of decoded pictures that its parent keeps for the whole run.
constexpr const char* CacheVariable = "VORUNHALE_BENCH_PICTURES";
constexpr int Starts = 5;

/// Processor time of this process and all its threads, since it was made.
double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Until the form takes a name and one more frame has shown it; false if it never came.
bool StartGame() {
    Engine engine({.ContentFolders = {BuiltContent()}, .RegisterComponents = RegisterGameComponents});
    PictureCache::UseFolder(std::getenv(CacheVariable));
    Window::Open({.Title = "Vorunhale", .Size = Resolution{}, .Offscreen = true});
    Rendering::Prepare();
    const auto start = Scenes::Load("Start");
    int frames = 0;
    for (; frames < MostFrames && !CanSignIn(); ++frames) engine.Frame(true);
    if (frames == MostFrames || (start.IsDone() && !start.Succeeded())) return false;
    engine.Frame(true);
    return true;
}

void OpenBareWindow() {
    const Window window({.Size = Resolution{}, .Offscreen = true});
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
}

/// A player starts the game as a new process, with a driver that has drawn nothing yet, so each start is one; the best
/// of a few, as a busy machine only ever adds to it.
std::pair<double, double> BestStarts() {
    const CacheFolder cache;
    setenv(CacheVariable, cache.Path.c_str(), 1);
    double game = NAN, window = NAN;
    for (int run = 0; run < Starts; ++run) {
        if (WithEmptyCache()) std::filesystem::remove_all(cache.Path);
        game = std::fmin(game, FigureOfFreshProcess("--start game", StartMarker));
        window = std::fmin(window, FigureOfFreshProcess("--start window", StartMarker));
    }
    return {game, window};
}

const Comparison Start{"start to a usable sign-in form",
                       "opening a bare window with a GL context",
                       Comparison::Bound::Ratio,
                       4,
                       "ms",
                       BestStarts};

}  // namespace

int PrintStart(std::string_view what) {
    // From the program's own start, so that what the loader and the benchmark library do before it counts for neither.
    const double begun = ProcessMilliseconds();
    if (what == "game") {
        if (!StartGame()) {
            fmt::print(stderr, "The sign-in form never came.\n");
            return 1;
        }
    } else if (what == "window") {
        OpenBareWindow();
    } else {
        fmt::print(stderr, "There is no start called \"{}\".\n", what);
        return 2;
    }
    fmt::print("{}{:.3f}\n", StartMarker, ProcessMilliseconds() - begun);
    return 0;
}

}  // namespace vh::bench
