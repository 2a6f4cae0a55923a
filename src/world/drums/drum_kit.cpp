/*
 * Runs a drum kit from its set-up to its removal. Two lists shared by all kits, players waiting
 * for a kit and kits already started, together answer whether a player is drumming. `Init` has to
 * bind the player before `OnStart`, which connects the buttons only if there is one. A press goes
 * to `Hit`, which raises animator flags and plays a sound, and the late frame lowers the flags
 * again. Damage only sends a message, and the kit destroys itself when a message naming its player
 * arrives.
 */
#include "world/drums/drum_kit.h"

#include <algorithm>

#include "backend/message.h"
#include "core/destroy_along_with.h"
#include "core/helpers/wall_ground_checker.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "world/climbing/climb_spot.h"

namespace vh {
namespace {

// Any flag that `Hit` can raise has to be in these two lists, since `OnLateFrame` lowers just what
// they name; one left out would stay true after its first hit.
constexpr const char* KIT_PARAMETERS[] = {"hit bass drum", "hit right cymbol", "hit left cymbol", "hit left snare",
                                          "hit right snare"};
constexpr const char* DRUMMER_PARAMETERS[] = {"hitting drum 1", "hitting drum 2"};
/// No kit is set up nearer than this to an area's exit.
constexpr float ExitDistance = 4;

}  // namespace

VH_DESCRIBE(DrumKit, Component, NoteBurst_template, DeepBass_sound, BellDrum_sound, CymbolLight_sound, CymbolTap_sound,
            HighHat_sound, OpenHat_sound, SnareDrum_sound, SnareDrum2_sound, BassDrum, LeftCymbol, RightCymbol,
            LeftSnare, RightSnare)

bool DrumKit::IsPlayingDrums(const Animator& player) {
    const auto plays = [&](const Ref<DrumKit>& kit) { return kit && kit->PlayerAnimator.Pointer() == &player; };
    const auto awaits = [&](const Ref<Animator>& waiting) { return waiting.Pointer() == &player; };
    return std::any_of(AllDrums->begin(), AllDrums->end(), plays) ||
           std::any_of(Awaited->begin(), Awaited->end(), awaits);
}

void DrumKit::AwaitKit(Ref<Animator> player) {
    // Drops waits whose animator is gone. A player added twice is listed twice, and
    // `GiveUpWaiting` removes both entries.
    std::erase_if(*Awaited, [](const Ref<Animator>& waiting) { return !waiting; });
    if (player) Awaited->push_back(player);
}

void DrumKit::GiveUpWaiting(const Animator& player) {
    std::erase_if(*Awaited, [&](const Ref<Animator>& waiting) { return !waiting || waiting.Pointer() == &player; });
}

void DrumKit::Init(Ref<InputPresser> creator) {
    if (!creator) return DestroyObject();
    Player = creator;
    PlayerAnimator = creator->Get<Animator>();
    DestroyAlongWith::Bind(*TheObject(), creator->TheObject());
    // Damage is reported through the player's network service, so without one there is no point in
    // listening for it.
    if (creator->Has<NetworkService>()) {
        if (const auto player = creator->Get<PlayerStatsEquips>()) {
            player->DamagedEventDispatcher.Add(this, &DrumKit::OnDrummerDamaged);
        }
    }
}

void DrumKit::OnStart() {
    TheAudioSource = Get<AudioSource>();
    TheAnimator = Get<Animator>();
    // The kit joins the started list before the player leaves the waiting list, so
    // `IsPlayingDrums` has no gap between the two.
    AllDrums->push_back(this);
    if (PlayerAnimator) GiveUpWaiting(*PlayerAnimator);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &DrumKit::OnMessage);
    if (!Player) return;

    // The button, and the drum it plays.
    static constexpr Drum Bass{"hit bass drum", &DrumKit::DeepBass_sound, "hitting drum 2", -1, &DrumKit::BassDrum};
    // Bell, crash and tap move the same cymbal and differ only in their sound; so do the high hat
    // and the open hat on the left.
    static constexpr Drum Bell{"hit right cymbol", &DrumKit::BellDrum_sound, "hitting drum 1", 1,
                               &DrumKit::RightCymbol};
    static constexpr Drum Crash{"hit right cymbol", &DrumKit::CymbolLight_sound, "hitting drum 1", 1,
                                &DrumKit::RightCymbol};
    static constexpr Drum Tap{"hit right cymbol", &DrumKit::CymbolTap_sound, "hitting drum 1", 1,
                              &DrumKit::RightCymbol};
    static constexpr Drum HighHat{"hit left cymbol", &DrumKit::HighHat_sound, "hitting drum 2", -1,
                                  &DrumKit::LeftCymbol};
    static constexpr Drum OpenHat{"hit left cymbol", &DrumKit::OpenHat_sound, "hitting drum 2", -1,
                                  &DrumKit::LeftCymbol};
    static constexpr Drum Snare{"hit left snare", &DrumKit::SnareDrum_sound, "hitting drum 2", -1, &DrumKit::LeftSnare};
    static constexpr Drum Snare2{"hit right snare", &DrumKit::SnareDrum2_sound, "hitting drum 2", 1,
                                 &DrumKit::RightSnare};
    // The handler keeps a reference to its drum long after `OnStart` returns, which works because
    // the drums are static. It is told of releases too and ignores them, so one press gives one
    // hit.
    const auto onPress = [this](const Drum& drum) {
        return [this, &drum](bool pressed) {
            if (pressed) Hit(drum);
        };
    };
    Player->AttackChangedDispatcher.Add(this, onPress(Bass));
    Player->InteractChangedDispatcher.Add(this, onPress(Bell));
    Player->PickupItemPressedDispatcher.Add(this, [this] { Hit(Crash); });
    Player->Special3ChangedDispatcher.Add(this, onPress(Tap));
    Player->Special2ChangedDispatcher.Add(this, onPress(HighHat));
    Player->Special1ChangedDispatcher.Add(this, onPress(OpenHat));
    Player->JumpPressedDispatcher.Add(this, [this] { Hit(Snare); });
    Player->RunChangedDispatcher.Add(this, onPress(Snare2));
}

void DrumKit::Hit(const Drum& drum) {
    if (TheAnimator) TheAnimator->SetBool(drum.KitParameter, true);
    if (TheAudioSource) TheAudioSource->PlayOnce(this->*drum.Sound);
    if (PlayerAnimator) {
        PlayerAnimator->SetBool(drum.DrummerParameter, true);
        // A scale of -1 mirrors the drummer in x and 1 shows him unmirrored. The late frame leaves
        // this alone, so he keeps the side of his last hit until the next one.
        PlayerAnimator->SetScale({drum.DrummerScaleX, 1, 1});
    }
    const Ref<Object>& notesAt = this->*drum.NotesAt;
    const auto firstRenderer = FindInChildren<Renderer>();
    // The notes are decoration: at quality 0, or with the first renderer out of sight, they are
    // left out while sound and animation still happen.
    if (NoteBurst_template && notesAt && Rendering::QualityLevel() > 0 && firstRenderer && firstRenderer->IsVisible()) {
        Instantiate(NoteBurst_template, Placement(notesAt->Position()));
    }
}

void DrumKit::OnLateFrame() {
    // Each hit is a pulse of one frame.
    if (TheAnimator) {
        for (const char* parameter : KIT_PARAMETERS) TheAnimator->SetBool(parameter, false);
    }
    if (PlayerAnimator) {
        for (const char* parameter : DRUMMER_PARAMETERS) PlayerAnimator->SetBool(parameter, false);
    }
}

// Does not remove the kit itself; that is left to `OnMessage`. A damage of 0 passes the test below
// and stops the drumming, while a heal of 5 arrives as -5 and does not.
void DrumKit::OnDrummerDamaged(std::int32_t damage, std::uint32_t /*healthBefore*/) {
    // A heal comes as negative damage.
    if (damage < 0 || !Player) return;
    if (const auto service = Player->Get<NetworkService>()) service->Send(Message("stopDrums"));
}

bool DrumKit::OnMessage(const Message& message) {
    // Each started kit hears this message, so the name picks out the right one. The count and the
    // type of the first value are checked before it is read as a string.
    if (message.Type() != "stopDrums" || !Player || message.Count() < 1 ||
        !std::holds_alternative<std::string>(message[0]) || message.GetString(0) != Player->Name()) {
        return false;
    }
    DestroyObject();
    return true;
}

void DrumKit::OnDestroy() {
    std::erase_if(*AllDrums, [this](const Ref<DrumKit>& kit) { return !kit || kit.Pointer() == this; });
    // `OnStart` normally ends the wait, but a kit may go before it has started, so the wait is
    // ended here as well.
    if (PlayerAnimator) {
        GiveUpWaiting(*PlayerAnimator);
        PlayerAnimator->SetBool("drumming", false);
    }
    if (const auto body = Player ? Player->Get<RigidBody>() : nullptr) body->IsKinematic = false;
}

// Stops at the first refusal, so `failReason` holds a single reason, and is empty on success.
bool DrumKit::CanPlayDrumsAtLocation(std::string& failReason) {
    const auto refuse = [&](const char* why) {
        failReason = why;
        return false;
    };
    failReason.clear();
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const Ref<Animator> animator = player ? player->Get<Animator>() : nullptr;
    if (!animator || !animator->IsInState("Standing")) return refuse("Must be standing in place to use drums.");
    const Ref<Collider> body = player->Get<CapsuleCollider>();
    const Ref<Collider> ground = body ? WallGroundChecker::GetCurrentGround(body) : nullptr;
    // The kit is wide: a ladder beside it would be climbed through the drums.
    for (const Ref<ClimbSpot>& spot : Object::FindAllOfType<ClimbSpot>()) {
        const Ref<BoxCollider> box = spot->Box();
        if (!box || !body) continue;
        Bounds near = box->WorldBounds();
        // Widening the ladder's box by 2 along each axis makes it refuse a player who is near it
        // without touching it.
        near.Extents += Vec3(2);
        if (near.Intersects(body->WorldBounds())) return refuse("Cannot play drums here.  Too close to a ladder.");
    }
    const Vec3 at = player->Position();
    // Probes 1.5 straight down from two points beside the player. For a player at (10, 0, 4) they
    // start at (8.5, 0, 2.5) and (11.5, 0, 2.5) and end at a height of -1.5.
    const auto under = [](Vec3 from) { return Physics::Linecast(from, from - Vec3(0, 1.5f, 0)); };
    const std::optional<RayHit> left = under(at + Vec3(-1.5f, 0, -1.5f)), right = under(at + Vec3(1.5f, 0, -1.5f));
    if (!left || !right) return refuse("Must be in standing on large ground to use drums.");
    // Both probes must meet the very collider that the player stands on. A missing `ground` is
    // refused here too, which covers a player without a capsule collider.
    if (!ground || left->Other != ground || right->Other != ground) {
        return refuse("Cannot play drums here, object obstructing drums.");
    }
    for (const Ref<Object>& exit : Object::FindAllWithTag("Portal")) {
        if (glm::distance(exit->Position(), at) < ExitDistance) return refuse("Cannot play drums near an exit.");
    }
    return true;
}

}  // namespace vh
