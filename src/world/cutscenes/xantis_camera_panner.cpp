/*
 * Plays a one-time opening pan in which the camera starts near Xantis and eases over to the local
 * player, whose input is off meanwhile. OnStart decides whether the pan is due and otherwise
 * removes the component. Pan runs as a coroutine, one step a frame: it takes the camera over from
 * CameraFollowObject, calls Vanish at most once, and gives camera and input back before the
 * component goes.
 */
#include "world/cutscenes/xantis_camera_panner.h"

#include "core/helpers/easing.h"
#include "engine/base/time.h"
#include "engine/input/input_maps.h"
#include "engine/scene/fields.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "shell/startup/main_menu.h"
#include "world/camera/camera_follow_object.h"

namespace vh {

namespace {

/// When Xantis fades away during the pan.
constexpr double VanishSeconds = 3;
constexpr float EffectHeight = 0.01f;

void SetInputEnabled(const Ref<PlayerStatsEquips>& player, bool enabled) {
    if (const Ref<InputMaps> input = player ? player->Get<InputMaps>() : nullptr) input->SetEnabled(enabled);
}

}  // namespace

VH_DESCRIBE(XantisCameraPanner, Component, XantisEffect, Xantis, VisitedEventFlag, StartOffset, PanTime)

void XantisCameraPanner::OnStart() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> story = player ? player->Get<PlayerOtherData>() : nullptr;
    if (Object::FindOfType<MainMenu>() || !player || (story && story->HasEFlag(VisitedEventFlag))) {
        return DestroyComponent();
    }
    Run(Pan());
}

Routine XantisCameraPanner::Pan() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const Ref<CameraFollowObject> follow = Get<CameraFollowObject>();
    // The follower is switched off for the pan, as it would otherwise compete with SetPosition for
    // the camera.
    if (follow) {
        follow->SetTarget(Xantis);
        follow->SetEnabled(false);
    }
    // The offset has to be applied before the start is read, so that the pan begins from the
    // shifted place.
    Move(StartOffset);
    SetInputEnabled(player, false);
    const Vec3 start = Position();
    bool vanished = false;
    // Elapsed time is counted in frames, so that the pan is the same under any load.
    for (float elapsed = 0; elapsed < PanTime && player; elapsed += Time::FrameLength) {
        // Read anew each frame, so the pan still ends at the player if something moves them. With
        // a PanTime of 10, 2.5 seconds give a share of 0.25.
        const Vec3 end = player->Position();
        const float share = elapsed / PanTime;
        SetPosition({Easing::EaseInSine(start.x, end.x, share), Easing::EaseInSine(start.y, end.y, share),
                     Easing::EaseInSine(start.z, end.z, share)});
        if (!vanished && elapsed > VanishSeconds) {
            vanished = true;
            Vanish();
        }
        co_await NextFrame();
    }
    SetInputEnabled(player, true);
    if (follow) {
        follow->SetEnabled(true);
        if (player) follow->SetTarget(player->TheObject());
    }
    DestroyComponent();
}

void XantisCameraPanner::Vanish() {
    if (!Xantis) return;
    // Taken before the object is destroyed; the effect uses its x and z but a fixed height.
    const Vec3 at = Xantis->Position();
    if (XantisEffect) Instantiate(XantisEffect, Placement({at.x, EffectHeight, at.z}));
    Xantis->DestroyObject();
}

}  // namespace vh
