#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace vh {

class Label;

/// On the root of every window. It keeps the list of open windows, unrolls a window when it opens and rolls it up when
/// it closes, brings a pressed window to the front, and lets only the newest copy of a window stay open. On a touch
/// screen it moves a window that would cover a touch stick to the nearest place on the screen that leaves them free.
class GameMenu final : public Component, public PointerListener {
public:
    /// Every window that exists, oldest first.
    static const std::vector<Ref<GameMenu>>& ActiveMenus() { return *Menus; }
    /// Raised with each window as it opens, once its older copies are gone.
    static inline RunLocal<Event<Ref<GameMenu>>> NewMenuDispatcher;

    /// Rolls up every window, as before a cutscene.
    static void CloseAll();

    /// Rolls the window up, and destroys it at the end.
    void CloseMenu();
    /// The roll-up itself; several may run at once, and together they shrink the window faster.
    Routine TweenOut();
    /// Draws the eye to a window that is already open.
    void StartFocusTween();

    /// Read by those that look for a window by its title.
    Ref<Label> Title_txt;
    Asset<Sound> NewMenu_sound;
    bool PlayMenuSound = true;
    /// Whether opening destroys the older windows of the same name.
    bool PreventDuplicates = true;

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& event) override;

    Routine TweenIn();
    Routine FocusTween();
    void RemoveOlderCopies();
    void KeepClearOfTouchSticks();
    void StopOpeningTweens();

    static inline RunLocal<std::vector<Ref<GameMenu>>> Menus;

    Task OpenTween, PulseTween;
};

}  // namespace vh
