/*
 * Drives props that react to players or to touch. The trigger prop keeps a list of the players it
 * has let in and holds its animator parameter on until that list is empty, whether they walk out
 * or vanish. The touch prop keeps its animator disabled at rest and enables it for a limited time
 * after a contact.
 */
#include "world/furniture/animated_props.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "player/social/player_other_data.h"
#include "world/areas/portal.h"
#include "world/areas/time_and_light.h"

namespace vh {

VH_DESCRIBE(PlayAnimOnTrigger, Component, AnimPropName, GoToEnterAnimationName, Sound, RequiredEvent, OpenTime,
            CloseTime)
VH_DESCRIBE(PlayWhenTouched, Component, DisableAfterTime, TouchSound, TheAnimator)

void PlayAnimOnTrigger::OnStart() {
    TheAnimator = Get<Animator>();
    TheAudioSource = Get<AudioSource>();
}

void PlayAnimOnTrigger::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other || !contact.Other->HasTag("Player")) return;
    const Ref<Object> player = contact.Other->TheObject();
    // Story flag and opening hours are tested at entry alone. A player already inside when the
    // prop opens is not counted until he enters again, and one let in before closing stays
    // counted.
    if (RequiredEvent != EventFlags::Flags::Empty) {
        const Ref<PlayerOtherData> story = player->Get<PlayerOtherData>();
        if (!story || !story->HasEFlag(RequiredEvent)) return;
    }
    // Divided as a float to keep the part of the hour: minute 510 is 8.5.
    const float hour = static_cast<float>(TimeAndLight::MinuteInDay()) / 60;
    if (!Portal::IsOpenAt(OpenTime, CloseTime, hour)) return;

    if (TheAnimator) {
        if (!GoToEnterAnimationName.empty()) {
            TheAnimator->Play(GoToEnterAnimationName);
        } else if (!AnimPropName.empty()) {
            TheAnimator->SetBool(AnimPropName, true);
        }
    }
    if (Sound && TheAudioSource) TheAudioSource->PlayOnce(Sound);
    PlayersInMyTrigger.push_back(player);
}

void PlayAnimOnTrigger::OnTriggerExit(const Contact& contact) {
    if (!contact.Other || !contact.Other->HasTag("Player")) return;
    const Ref<Object> player = contact.Other->TheObject();
    const auto found = std::find(PlayersInMyTrigger.begin(), PlayersInMyTrigger.end(), player);
    // Removes a single entry, so a player who was added twice stays counted until his second exit.
    if (found != PlayersInMyTrigger.end()) PlayersInMyTrigger.erase(found);
    LetGoIfEmpty();
}

void PlayAnimOnTrigger::OnStep() {
    // A player who leaves the area, or dies away, sends no exit.
    for (auto at = PlayersInMyTrigger.size(); at-- > 0;) {
        if (PlayersInMyTrigger[at]) continue;
        PlayersInMyTrigger.erase(PlayersInMyTrigger.begin() + static_cast<std::ptrdiff_t>(at));
        LetGoIfEmpty();
    }
}

void PlayAnimOnTrigger::LetGoIfEmpty() {
    if (PlayersInMyTrigger.empty() && !AnimPropName.empty() && TheAnimator) TheAnimator->SetBool(AnimPropName, false);
}

void PlayWhenTouched::OnStart() {
    if (!TheAnimator) TheAnimator = Get<Animator>();
    if (TheAnimator) TheAnimator->SetEnabled(false);
}

void PlayWhenTouched::OnContactEnter(const Contact& /*contact*/) {
    if (TheAnimator) TheAnimator->SetEnabled(true);
    if (TouchSound) {
        if (const Ref<AudioSource> source = FindInParents<AudioSource>()) source->PlayOnce(TouchSound);
    }
    // A new touch restarts the wait. With 2 seconds set, touches at 0 and 1.5 stop the animation
    // at 3.5, not at 2.
    Stopping.Cancel();
    Stopping = Run(StopLater());
}

Routine PlayWhenTouched::StopLater() {
    co_await Seconds(DisableAfterTime);
    if (TheAnimator) TheAnimator->SetEnabled(false);
}

}  // namespace vh
