#include <emscripten.h>

#include <cstring>
#include <memory>

#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/input/device_reader.h"
#include "engine/input/input.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/real_time_loop.h"
#include "engine/platform/window.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

// A phone shows its keyboard only for a focused text field of the page, so one stands in for the game's.
// clang-format off
EM_JS(void, vh_page_keyboard, (bool typing), {
    const field = document.getElementById("typing");
    if (!field) return;
    if (typing) {
        field.value = " ";
        field.focus({preventScroll: true});
    } else if (document.activeElement == field) {
        field.blur();
    }
    if (window.vorunhalePage) window.vorunhalePage.typing = typing;
});
// clang-format on

namespace vh {
namespace {

using Clock = FramePacer::Clock;

/// The page must get the thread back after every picture, so the browser calls this once for each one.
struct Loop {
    Engine& TheEngine;
    Window& TheWindow;
    DeviceReader Devices{TheWindow};
    Clock::time_point LastPass = Clock::now();
    FramePacer Pacer{LastPass};
    bool Typing = false;

    void Pass() {
        Devices.Poll();
        if (Typing != Input::IsTyping()) vh_page_keyboard(Typing = Input::IsTyping());
        if (Devices.QuitRequested() || Engine::IsQuitting()) {
            emscripten_cancel_main_loop();
            return;
        }
        const Clock::time_point now = Clock::now();
        if (Time::FrameCount() > 0) Time::SetRealFrameDuration(std::chrono::duration<float>(now - LastPass).count());
        LastPass = now;
        const int due = Pacer.TakeDueFrames(now);
        for (int left = due; left > 0 && !Engine::IsQuitting(); --left) TheEngine.Frame(left == 1);
    }
};

}  // namespace

void RunInRealTime(Engine& engine, Window& window) {
    // The caller's stack is kept, with the engine on it, while the browser runs the loop.
    static std::unique_ptr<Loop> loop;
    loop.reset(new Loop{engine, window});
    emscripten_set_main_loop_arg([](void* running) { static_cast<Loop*>(running)->Pass(); }, loop.get(), 0, true);
}

}  // namespace vh

// What the page's text field takes from a phone's keyboard.
extern "C" EMSCRIPTEN_KEEPALIVE void vh_page_typed(const char* text, int erased) {
    for (int i = 0; i < erased; ++i) {
        vh::Input::Inject(vh::ButtonEvent{vh::Control::Backspace, true});
        vh::Input::Inject(vh::ButtonEvent{vh::Control::Backspace, false});
    }
    if (*text) vh::Input::Inject(vh::TextEvent{text});
}

// For automated play of the page: where a shown control is, by its name, its "Parent/child" path or its text (or,
// after "~", a part of its text), as "x,y" in the page's pixels; empty when none is shown.
extern "C" EMSCRIPTEN_KEEPALIVE char* vh_page_locate(const char* name) {
    using namespace vh;
    std::string where;
    Guard("the page's look-up", [&] {
        const std::string_view wanted(name);
        std::vector<Ref<Object>> found = Object::FindAllNamed(wanted);
        if (const std::vector<std::string> path = Split(wanted, '/'); found.empty() && path.size() > 1) {
            found = Object::FindAllNamed(path[0]);
            for (Ref<Object>& at : found) {
                for (std::size_t i = 1; i < path.size() && at; ++i) at = at->FindDeepChild(path[i]);
            }
        }
        const bool part = wanted.starts_with('~');
        if (found.empty()) {
            for (const Ref<Label>& label : Object::FindAllOfType<Label>()) {
                const std::string shown = label->ShownText();
                if (part ? Contains(shown, wanted.substr(1)) : shown == wanted) found.push_back(label->TheObject());
            }
        }
        for (const Ref<Object>& object : found) {
            if (!object || !object->IsActive() || !object->FindInParents<Canvas>()) continue;
            const Ref<UiRect> rect = object->Get<UiRect>();
            if (!rect) continue;
            const Vec2 centre = rect->ScreenRect().Center();
            const Window* const window = Window::Current();
            const float scale = window ? float(window->ScreenSize().Height) / float(Screen::Height()) : 1;
            where = fmt::format("{},{}", centre.x * scale, (float(Screen::Height()) - centre.y) * scale);
            return;
        }
    });
    char* const text = static_cast<char*>(std::malloc(where.size() + 1));
    std::memcpy(text, where.c_str(), where.size() + 1);
    return text;
}
