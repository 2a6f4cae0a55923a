/*
 * Turns a friend's row into a short-lived notice, plays its sound through the interface's speaker,
 * moves it in and out and then destroys it. Init fills in the name and the head; OnStart starts
 * the routine that runs the rest of the notice's life.
 */
#include "screens/messages/friend_log_on_alert.h"

#include "backend/database/database_object.h"
#include "core/helpers/easing.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "screens/previews/player_head_preview.h"
#include "shell/hud/main_ui.h"

namespace vh {
namespace {

constexpr float PanelPadding = 70, SlideDistance = 300;
constexpr double SlideSeconds = 0.5, ShownSeconds = 4;

}  // namespace

VH_DESCRIBE(FriendLogOnAlert, Component, LogOn_sound, LoggedOn_txt, Panel)

void FriendLogOnAlert::Init(const DatabaseObject& row) {
    LoggedOn_txt->SetText(row.Key + " logged on");
    // Fitted to the name: a text 130 wide gives a panel 200 wide.
    if (Panel) Panel->TheRect()->SetWidth(LoggedOn_txt->UnwrappedSize().x + PanelPadding);
    if (const Ref<PlayerHeadPreview> head = FindInChildren<PlayerHeadPreview>()) head->SetTo(row);
}

void FriendLogOnAlert::OnStart() {
    if (const Ref<MainUI> ui = MainUI::TheMainUI(); ui && LogOn_sound) ui->Speaker()->PlayOnce(LogOn_sound);
    Run(SlideInAndOut());
}

Routine FriendLogOnAlert::SlideInAndOut() {
    const Ref<UiRect> rect = Require<UiRect>();
    // The place it is created at is where the notice rests; it starts and ends 300 to the left of
    // that.
    const Vec2 place = rect->AnchoredPosition();
    const float shown = place.x, hidden = place.x - SlideDistance;
    for (double elapsed = 0; elapsed < SlideSeconds; elapsed += Time::Delta()) {
        rect->SetAnchoredPosition(
            {Easing::EaseOutBack(hidden, shown, static_cast<float>(elapsed / SlideSeconds)), place.y});
        co_await NextFrame();
    }
    // The loop ends without drawing its end state, so the exact place is set here.
    rect->SetAnchoredPosition(place);
    co_await Seconds(ShownSeconds);
    for (double elapsed = 0; elapsed < SlideSeconds; elapsed += Time::Delta()) {
        rect->SetAnchoredPosition(
            {Easing::EaseInBack(shown, hidden, static_cast<float>(elapsed / SlideSeconds)), place.y});
        co_await NextFrame();
    }
    DestroyObject();
}

}  // namespace vh
