#include "shell/menus/game_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "shell/hud/main_ui.h"

namespace vh {
namespace {

constexpr float RollStep = 0.1f;
constexpr float PulseScale = 1.2f;
constexpr float PulseStep = 0.02f;
/// Ten steps of a tenth miss 0 and 1 by a rounding error.
constexpr float Slack = 1e-4f;

float Roll(float scale, float step) {
    const float rolled = scale + step;
    return rolled < Slack ? 0 : rolled > 1 - Slack ? 1 : rolled;
}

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

void GameMenu::StopOpeningTweens() {
    OpenTween.Cancel();
    if (!PulseTween.IsPending()) return;
    PulseTween.Cancel();
    SetScaleX(1);
}

Routine GameMenu::TweenIn() {
    SetScale({1, 0, 1});
    while (Scale().y < 1) {
        co_await NextFrame();
        SetScaleY(Roll(Scale().y, RollStep));
    }
}

Routine GameMenu::TweenOut() {
    StopOpeningTweens();
    while (Scale().y > 0) {
        SetScaleY(Roll(Scale().y, -RollStep));
        co_await NextFrame();
    }
    DestroyObject();
}

Routine GameMenu::FocusTween() {
    SetScale({PulseScale, PulseScale, Scale().z});
    while (Scale().x > 1) {
        co_await NextFrame();
        const float x = Scale().x - PulseStep;
        const bool settled = x < 1 + Slack;
        SetScale({settled ? 1 : x, settled ? 1 : Scale().y - PulseStep, Scale().z});
    }
}

}  // namespace vh
