#include <GLES3/gl3.h>

#include "app/components.h"
#include "comparison.h"
#include "crowd.h"
#include "engine/platform/window.h"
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

void StartGame(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine({.ContentFolders = {BuiltContent()}, .RegisterComponents = RegisterGameComponents});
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
