#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/components.h"
#include "comparison.h"
#include "crowd.h"
#include "engine/platform/window.h"
#include "engine/render/picture_cache.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"

// From nothing to a sign-in form that takes a name, as a player starts the game.
namespace vh::bench {
namespace {

constexpr int MostFrames = 600;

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

void StartGame(benchmark::State& state) {
    static const CacheFolder cache;
    for (auto _ : state) {
        if (WithEmptyCache()) {
            state.PauseTiming();
            std::filesystem::remove_all(cache.Path);
            state.ResumeTiming();
        }
        Engine engine({.ContentFolders = {BuiltContent()}, .RegisterComponents = RegisterGameComponents});
        PictureCache::UseFolder(cache.Path);
        Window::Open({.Title = "Vorunhale", .Size = Resolution{}, .Offscreen = true});
        Rendering::Prepare();
        const auto start = Scenes::Load("Start");
        int frames = 0;
        for (; frames < MostFrames && !CanSignIn(); ++frames) engine.Frame(true);
        if (frames == MostFrames || (start.IsDone() && !start.Succeeded())) {
            return state.SkipWithError("the sign-in form never came");
        }
        engine.Frame(true);
    }
}

void OpenBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        const Window window({.Size = Resolution{}, .Offscreen = true});
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
    }
}

const Comparison Start{"start to a usable sign-in form", "opening a bare window with a GL context", 4, StartGame,
                       OpenBareWindow};

}  // namespace
}  // namespace vh::bench
