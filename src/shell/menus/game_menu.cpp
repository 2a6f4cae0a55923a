/*
 * Runs the life of a window: OnCreate enters it in the shared list Menus, OnStart places it,
 * unrolls it and removes older copies, and OnDestroy takes it out again. The tweens are routines
 * that change the scale once per frame. Closing first cancels the opening and pulse tweens,
 * because they would otherwise work against the roll-up on the same scale.
 */
#include "shell/menus/game_menu.h"

#include <algorithm>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/platform/system_info.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "shell/hud/main_ui.h"

namespace vh {
namespace {

// Steps are per frame: a roll takes ten frames, and so does the pulse from 1.2 back to 1.
constexpr float RollStep = 0.1f;
constexpr float PulseScale = 1.2f;
constexpr float PulseStep = 0.02f;
/// Between a window and a touch stick that it is moved away from, in pixels.
constexpr float StickGap = 6;
/// Ten steps of a tenth miss 0 and 1 by a rounding error.
constexpr float Slack = 1e-4f;

// Results outside 0 to 1 are clamped and near misses snapped, so 0.99995 becomes 1 and the loops
// that wait for exactly 0 or 1 end.
float Roll(float scale, float step) {
    const float rolled = scale + step;
    return rolled < Slack ? 0 : rolled > 1 - Slack ? 1 : rolled;
}

}  // namespace

VH_DESCRIBE(GameMenu, Component, NewMenu_sound, Title_txt, PlayMenuSound, PreventDuplicates, CloseMenu, TweenOut,
            StartFocusTween)

void GameMenu::CloseAll() {
    // Works on a copy, since a destroyed window erases itself from the list.
    for (const Ref<GameMenu>& menu : std::vector(*Menus)) {
        if (menu) menu->CloseMenu();
    }
}

void GameMenu::OnCreate() {
    // Copies of a window are recognised by equal names, so the suffix has to go before
    // RemoveOlderCopies compares them.
    StripCloneSuffix();
    Menus->push_back(this);
}

void GameMenu::OnStart() {
    // Comes before TweenIn, which sets the height to 0, because the placement needs the window's
    // full size.
    KeepClearOfTouchSticks();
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
        // The list is in order of creation, so everything after this entry is newer and stays.
        if (menu.Pointer() == this) return;
        if (menu && menu->Name() == Name() && !menu->IsBeingDestroyed()) {
            // Hidden now, so that the two are never seen together.
            menu->SetActive(false);
            menu->DestroyObject();
        }
    }
}

void GameMenu::KeepClearOfTouchSticks() {
    const Ref<MainUI> ui = MainUI::TheMainUI();
    if (!SystemInfo::IsMobile() || !ui) return;
    std::vector<Rect> sticks;
    for (const Ref<OnScreenStick>& knob : ui->TheObject()->FindAllInChildren<OnScreenStick>()) {
        const Ref<Object> rim = knob->TheObject()->Parent();
        if (rim && rim->IsActive()) sticks.push_back(rim->Require<UiRect>()->ScreenRect());
    }
    if (sticks.empty()) return;
    Ui::LayOut(*TheObject());
    const Ref<UiRect> rect = Require<UiRect>();
    const Rect window = rect->ScreenRect();
    const Rect screen{{0, 0}, Screen::Size()};
    const auto clear = [&](Vec2 shift) {
        const Rect moved{window.Min + shift, window.Max + shift};
        if (moved.Min.x < screen.Min.x || moved.Min.y < screen.Min.y || moved.Max.x > screen.Max.x ||
            moved.Max.y > screen.Max.y)
            return false;
        return std::none_of(sticks.begin(), sticks.end(),
                            [&](const Rect& stick) { return !moved.Intersection(stick).IsEmpty(); });
    };
    // A window that is already clear stays put, as does one for which no shift works.
    if (clear(Vec2(0))) return;
    // Up past a stick, or sideways past it, whichever is the shortest way that ends clear of them all.
    std::vector<Vec2> shifts;
    for (const Rect& stick : sticks) {
        // For a window from (50, 20) to (250, 320) and a stick from (20, 20) to (120, 120), the
        // shifts are 106 up, 76 right or 236 left. Left would leave the screen, so 76 right wins.
        shifts.emplace_back(0, stick.Max.y + StickGap - window.Min.y);
        shifts.emplace_back(stick.Max.x + StickGap - window.Min.x, 0);
        shifts.emplace_back(stick.Min.x - StickGap - window.Max.x, 0);
    }
    // Adds each pairing of a vertical and a sideways shift, for sticks that no single move clears.
    // The loops run over copies because push_back may move the elements.
    for (const Vec2 up : std::vector(shifts)) {
        for (const Vec2 side : std::vector(shifts)) {
            if (up.x == 0 && side.y == 0) shifts.push_back(up + side);
        }
    }
    std::optional<Vec2> best;
    for (const Vec2 shift : shifts) {
        if (clear(shift) && (!best || glm::length(shift) < glm::length(*best))) best = shift;
    }
    if (!best) return;
    // Converts screen pixels to the rectangle's own units: a size of 100 shown 200 pixels wide
    // turns 76 pixels into 38. The minimum of 1 prevents division by zero.
    const Vec2 perPixel = rect->Size() / glm::max(window.Size(), Vec2(1));
    rect->SetAnchoredPosition(rect->AnchoredPosition() + *best * perPixel);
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
    // The roll-up changes only the height, so a width left by a cancelled pulse is reset here.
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
