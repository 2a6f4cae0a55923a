#pragma once

#include <string>
#include <vector>

#include "core/stats/event_flags.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class AudioSource;

/// A prop that comes alive while players stand in its trigger: a shop sign that swings out, a door that opens at
/// opening hours, a gate that knows only those who have come far enough in the story.
class PlayAnimOnTrigger final : public Component {
public:
    void Describe(Members& members) override;

    /// Switched on while anyone counted is inside; may be empty.
    std::string AnimPropName;
    /// Played on each entry in place of switching `AnimPropName` on; may be empty.
    std::string GoToEnterAnimationName;
    Asset<Sound> Sound;
    EventFlags::Flags RequiredEvent = EventFlags::Flags::Empty;
    /// Hours of the game day; with either at 0 the prop answers at all hours.
    float OpenTime = 0, CloseTime = 0;
    std::vector<Ref<Object>> PlayersInMyTrigger;

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;

    /// Switches the parameter off once nobody is left.
    void LetGoIfEmpty();

    Ref<Animator> TheAnimator;
    Ref<AudioSource> TheAudioSource;
};

/// Plays its animation for a moment at each touch, such as a bell that rings or a reed that shivers when bumped.
class PlayWhenTouched final : public Component {
public:
    void Describe(Members& members) override;

    /// Seconds after the last touch at which the animation stops again.
    float DisableAfterTime = 2;
    Asset<Sound> TouchSound;
    Ref<Animator> TheAnimator;

private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;
    Routine StopLater();

    Task Stopping;
};

}  // namespace vh
