#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Animator;
class AudioSource;
class InputPresser;
class Message;
class Sound;

/// The drum kit that a player sets up where he stands and plays with his buttons, each button on its own drum. It
/// lives until the room server says that he stopped, or until he goes; while it lives he sits at it, held in place.
class DrumKit final : public Component {
public:
    /// Whether a kit plays for this drummer, or one is on its way to him.
    static bool IsPlayingDrums(const Animator& player);
    /// Counts the drummer as drumming while his kit is being made; the kit ends the wait when it starts, and
    /// `GiveUpWaiting` when it cannot be made.
    static void AwaitKit(Ref<Animator> player);
    static void GiveUpWaiting(const Animator& player);
    /// Whether the local player may set up a kit where he stands; if not, `failReason` says why.
    static bool CanPlayDrumsAtLocation(std::string& failReason);

    /// Binds a new kit to its drummer, right after it is made.
    void Init(Ref<InputPresser> creator);

    void Describe(Members& members) override;

    /// A burst of notes that flies from a drum at each hit.
    Asset<Template> NoteBurst_template;
    Asset<Sound> DeepBass_sound, BellDrum_sound, CymbolLight_sound, CymbolTap_sound, HighHat_sound, OpenHat_sound,
        SnareDrum_sound, SnareDrum2_sound;
    /// Where the notes of each drum appear.
    Ref<Object> BassDrum, LeftCymbol, RightCymbol, LeftSnare, RightSnare;

    Ref<InputPresser> Player;
    Ref<Animator> PlayerAnimator;

private:
    /// One drum, as a button plays it.
    struct Drum {
        const char* KitParameter;
        Asset<Sound> DrumKit::*Sound;
        const char* DrummerParameter;
        float DrummerScaleX;
        Ref<Object> DrumKit::*NotesAt;
    };

    static inline RunLocal<std::vector<Ref<DrumKit>>> AllDrums;
    static inline RunLocal<std::vector<Ref<Animator>>> Awaited;

    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void Hit(const Drum& drum);
    void OnDrummerDamaged(std::int32_t damage, std::uint32_t healthBefore);
    bool OnMessage(const Message& message);

    Ref<AudioSource> TheAudioSource;
    Ref<Animator> TheAnimator;
};

}  // namespace vh
