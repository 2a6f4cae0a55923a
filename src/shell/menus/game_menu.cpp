#include "shell/menus/game_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "shell/hud/main_ui.h"

namespace vh {
namespace {

constexpr float RollStep = 0.1f;
constexpr float PulseScale = 1.2f;
constexpr float PulseStep = 0.02f;

}  // namespace

VH_DESCRIBE(GameMenu, Component, NewMenu_sound, Title_txt, PlayMenuSound, PreventDuplicates, CloseMenu, TweenOut,
            StartFocusTween)

void GameMenu::CloseAll() {
    for (const Ref<GameMenu>& menu : std::vector(*Menus)) {
        if (menu) menu->CloseMenu();
    }
}

void GameMenu::OnCreate() {
    StripCloneSuffix();
    Menus->push_back(this);
}

void GameMenu::OnStart() {
    OpenTween = Run(TweenIn());
    if (PlayMenuSound) {
        if (const Ref<MainUI> ui = MainUI::TheMainUI()) ui->Speaker()->PlayOnce(NewMenu_sound);
    }
    if (PreventDuplicates) RemoveOlderCopies();
    NewMenuDispatcher->Raise(this);
}

void GameMenu::OnDestroy() { std::erase(*Menus, Ref<GameMenu>(this)); }

void GameMenu::OnPointerDown(const PointerEvent&) { MoveToLastSibling(); }

void GameMenu::RemoveOlderCopies() {
    for (const Ref<GameMenu>& menu : std::vector(*Menus)) {
        if (menu.Pointer() == this) return;
        if (menu && menu->Name() == Name() && !menu->IsBeingDestroyed()) {
            // Hidden now, so that the two are never seen together.
            menu->SetActive(false);
            menu->DestroyObject();
        }
    }
}

void GameMenu::CloseMenu() {
    StopOpeningTweens();
    Run(TweenOut());
}

void GameMenu::StartFocusTween() {
    PulseTween.Cancel();
    PulseTween = Run(FocusTween());
}

void GameMenu::StopOpeningTweens() const {
    OpenTween.Cancel();
    PulseTween.Cancel();
}

Routine GameMenu::TweenIn() {
    SetScale({1, 0, 1});
    while (Scale().y < 1) {
        co_await NextFrame();
        SetScaleY(std::min(Scale().y + RollStep, 1.0f));
    }
}

Routine GameMenu::TweenOut() {
    StopOpeningTweens();
    while (Scale().y > 0) {
        SetScaleY(std::max(Scale().y - RollStep, 0.0f));
        co_await NextFrame();
    }
    DestroyObject();
}

Routine GameMenu::FocusTween() {
    SetScale({PulseScale, PulseScale, Scale().z});
    while (Scale().x > 1) {
        co_await NextFrame();
        const float x = Scale().x - PulseStep;
        SetScale({std::max(x, 1.0f), x < 1 ? 1 : Scale().y - PulseStep, Scale().z});
    }
}

}  // namespace vh
