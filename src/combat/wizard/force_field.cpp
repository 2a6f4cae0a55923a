/*
 * Grows a bubble about a caster, shows the hits it absorbs, and tracks which friends stand in it.
 * The room decides about its strength and its end: messages reach OnServerMessage, which shows a
 * hit, starts the blinking or ends the field. Trigger contacts pass through Coverable, then mark
 * or unmark a friend and keep PlayersInMe and the room in step. OnStep drops players who can no
 * longer be covered, and OnDestroy lets the remaining ones go.
 */
#include "combat/wizard/force_field.h"

#include <algorithm>

#include "backend/message.h"
#include "core/helpers/easing.h"
#include "core/helpers/tweener.h"
#include "core/main.h"
#include "core/numbers_extensions.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/world_text.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float GrowSeconds = 0.8f, ShudderSeconds = 0.2f, ShudderShrink = 0.75f;
// A field of full scale 2 sounds at volume 0.4, and one of 5 at volume 1.
constexpr float VolumeScale = 5;
constexpr double BlinkSeconds = 0.3, HealNovaSeconds = 3;
constexpr float MarkLift = 0.02f;
const Vec3 TextNearer{0, 0, 0.1f};
const Color AbsorbedColor{0, 1, 1, 1};

}  // namespace

VH_DESCRIBE(ForceField, Component, HitEffect_template, BurstEffect_template, HealNova_template, AssistEffect_template,
            DamageText_template, ForceFieldHit_sound, EffectsOthers)

bool ForceField::IsAreaScene(std::string_view sceneName) {
    // Only the part after the last slash counts: "maps/area 1" is an area, "area/town" is not. A
    // name without a slash is taken whole.
    const std::size_t slash = sceneName.rfind('/');
    return sceneName.substr(slash == std::string_view::npos ? 0 : slash + 1).starts_with("area");
}

std::string ForceField::AssistMarkName(std::string_view playerName) {
    return "ff assist effect " + std::string(playerName);
}

float ForceField::ForceFieldFullScale() const {
    if (!PSkills) return 2;
    // The 1 is the bare field and the factor 2 turns a radius into a diameter. Outputs of 0.5, 0,
    // 0 and 0.25 give 1.75 * 2 = 3.5; with all at zero it is 2, the same as without a caster.
    return (PSkills->GetSkillVal1Output("defensive field") + PSkills->GetSkillVal1Output("healing field") +
            PSkills->GetSkillVal1Output("attack field") + PSkills->GetSkillVal2Output("fire field") + 1) *
           2;
}

void ForceField::Init(const Ref<PlayerSpecialSkills>& pSkills) {
    PSkills = pSkills;
    POtherData = pSkills ? pSkills->Get<PlayerOtherData>() : Ref<PlayerOtherData>();
    PlayersInMe.clear();
    // The caster is listed here and not by contact, since Coverable turns the caster away.
    if (const Ref<PlayerStatsEquips> caster = pSkills ? pSkills->Get<PlayerStatsEquips>() : Ref<PlayerStatsEquips>())
        PlayersInMe.push_back(caster);
    const float full = ForceFieldFullScale();
    if (const Ref<AudioSource> sound = Get<AudioSource>()) sound->SetVolume(full / VolumeScale);
    Run(Tweener::TweenScale(TheObject(), 0, full, GrowSeconds, Easing::Linear));
    if (const Ref<NetworkService> primary = NetworkService::PrimaryService())
        primary->NewMessageDispatcher.Add(this, &ForceField::OnServerMessage);
    EffectsOthers = pSkills && (pSkills->SkillLevel("defensive field") > 0 || pSkills->SkillLevel("healing field") > 0);
    if (pSkills && pSkills->SkillLevel("healing field") > 0) Run(HealNova());
    Scenes::LoadedDispatcher->Add(this, &ForceField::OnSceneLoaded);
}

bool ForceField::OnServerMessage(const Message& message) {
    const std::string& type = message.Type();
    if (type != "ffDmged" && type != "fFieldNearEnd" && type != "fFieldEnd") return false;
    // The first part of these messages names the caster, so a field leaves alone what is meant for
    // another player's.
    if (!PSkills || message.GetString(0, "") != PSkills->Name()) return false;
    if (type == "ffDmged") {
        // The amount is only shown. No remaining strength is kept here, so a hit never ends the
        // field by itself; that takes "fFieldEnd".
        ShowAbsorbed(message.GetUInt(1, 0));
    } else if (type == "fFieldNearEnd") {
        Run(Blink());
    } else {
        End(message.GetBoolean(1, false));
    }
    return true;
}

void ForceField::ShowAbsorbed(std::uint32_t amount) {
    if (DamageText_template) {
        const Ref<Object> number = Instantiate(DamageText_template, Placement(Position() + TextNearer));
        if (const Ref<WorldText> words = number->FindInChildren<WorldText>()) {
            words->SetText(ToCommaString(amount));
            words->Tint = AbsorbedColor;
        }
    }
    const Ref<AudioSource> sound = Get<AudioSource>();
    if (sound && sound->IsEnabled() && ForceFieldHit_sound) sound->PlayOnce(ForceFieldHit_sound);
    Damaged();
}

void ForceField::Damaged() {
    // Half the present scale along negative z is the bubble's surface on that side: at scale 4 the
    // flash appears 2 units from the centre.
    if (HitEffect_template)
        Instantiate(HitEffect_template, Placement(Position() + Vec3(0, 0, -0.5f * Scale().z), NoRotation));
    // The shudder starts from the full scale and not the present one, so hits in quick succession
    // do not shrink the field for good. At 4 it jumps to 3 and swells back within 0.2 seconds.
    const float full = ForceFieldFullScale();
    Run(Tweener::TweenScale(TheObject(), ShudderShrink * full, full, ShudderSeconds, Easing::Linear));
}

Routine ForceField::Blink() {
    const Ref<Renderer> look = FindInChildren<Renderer>();
    // It has no end of its own and blinks for as long as the renderer exists. The renderer can go
    // during a wait, hence the second test before it is switched on again.
    while (look) {
        look->SetEnabled(false);
        co_await Seconds(BlinkSeconds);
        if (!look) break;
        look->SetEnabled(true);
        co_await Seconds(BlinkSeconds);
    }
}

void ForceField::End(bool burst) {
    if (burst) {
        if (BurstEffect_template)
            Instantiate(BurstEffect_template, Placement(Position(), NoRotation))->SetScale(Scale() / 3.0f);
        if (const Ref<Animator> animator = PSkills ? PSkills->Get<Animator>() : Ref<Animator>())
            animator->SetFloat("timeSinceForceFieldBusted", 0);
    }
    DestroyObject();
}

Routine ForceField::HealNova() {
    while (PSkills) {
        const Ref<Collider> body = PSkills->Get<CapsuleCollider>();
        // This is only the look of the healing, and nothing is sent to the room. Off screen the
        // effect is left out, but the loop goes on and shows it again once the field is back in
        // view.
        if (HealNova_template && body && IsOnScreen(*this)) {
            const Bounds bounds = body->WorldBounds();
            Instantiate(HealNova_template, Placement({bounds.Center.x, bounds.Min().y + MarkLift, bounds.Center.z}));
        }
        co_await Seconds(HealNovaSeconds);
    }
}

// Entering and leaving use the same test. It passes other players whom the caster could not hit in
// PvP, and nobody at all when the field covers only its caster.
Ref<PlayerStatsEquips> ForceField::Coverable(const Contact& contact) const {
    if (!EffectsOthers || !contact.Other || !POtherData) return {};
    const Ref<Object> other = contact.Other->TheObject();
    if (!other->HasTag("Player") || (PSkills && other == PSkills->TheObject())) return {};
    const Ref<PlayerOtherData> theirs = other->Get<PlayerOtherData>();
    if (!theirs || Main::WillPVPHit(*POtherData, *theirs)) return {};
    return other->Get<PlayerStatsEquips>();
}

void ForceField::OnTriggerEnter(const Contact& contact) {
    if (const Ref<PlayerStatsEquips> player = Coverable(contact)) PlayerEnteredField(player);
}

void ForceField::OnTriggerExit(const Contact& contact) {
    if (const Ref<PlayerStatsEquips> player = Coverable(contact)) PlayerExitedField(player);
}

void ForceField::PlayerEnteredField(const Ref<PlayerStatsEquips>& player) {
    if (AssistEffect_template) {
        const Ref<Collider> body = player->Get<Collider>();
        const Bounds bounds = body ? body->WorldBounds() : Bounds{player->Position(), Vec3(0)};
        // As a child of the player the mark moves along, and by its name PlayerExitedField and
        // OnStep find it again among the player's children.
        const Ref<Object> mark = Instantiate(
            AssistEffect_template,
            Placement({bounds.Center.x, bounds.Min().y + MarkLift, bounds.Center.z}, {}, player->TheObject()));
        mark->SetName(AssistMarkName(player->Name()));
        if (const Ref<ParticleSystem> sparkle = mark->Get<ParticleSystem>()) sparkle->Loop = true;
    }
    PlayersInMe.push_back(player);
    // The message goes out only where the caster's object carries a service; other clients just
    // show the mark and keep their list.
    const Ref<NetworkService> service = PSkills ? PSkills->Get<NetworkService>() : Ref<NetworkService>();
    if (service) service->Send("enterFF", player->Name());
}

void ForceField::PlayerExitedField(const Ref<PlayerStatsEquips>& player) {
    if (!player) return;
    if (const Ref<Object> mark = player->TheObject()->Child(AssistMarkName(player->Name()))) mark->DestroyObject();
    const auto entry = std::find(PlayersInMe.begin(), PlayersInMe.end(), player);
    if (entry != PlayersInMe.end()) PlayersInMe.erase(entry);
    const Ref<NetworkService> service = PSkills ? PSkills->Get<NetworkService>() : Ref<NetworkService>();
    // This also runs from OnDestroy, when the connection may be closed already.
    if (service && service->IsConnected()) service->Send("exitFF", player->Name());
}

void ForceField::OnStep() {
    // Empty references go first, because the loop below uses each entry without a test.
    std::erase_if(PlayersInMe, [](const Ref<PlayerStatsEquips>& player) { return !player; });
    // The dead and the departed lose their cover without a word to the room.
    for (std::size_t i = PlayersInMe.size(); i-- > 0;) {
        // Going from the back, an erased entry shifts only those already looked at.
        const Ref<PlayerStatsEquips> player = PlayersInMe[i];
        const Ref<CapsuleCollider> body = player->Get<CapsuleCollider>();
        if (body && body->IsEnabled()) continue;
        if (const Ref<Object> mark = player->TheObject()->Child(AssistMarkName(player->Name()))) mark->DestroyObject();
        PlayersInMe.erase(PlayersInMe.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ForceField::OnDestroy() {
    // A copy is walked because PlayerExitedField erases from PlayersInMe, which would invalidate
    // the iterators. In reverse order the caster, who was listed first, comes last.
    const std::vector<Ref<PlayerStatsEquips>> remaining = PlayersInMe;
    for (auto player = remaining.rbegin(); player != remaining.rend(); ++player) {
        if (*player) PlayerExitedField(*player);
    }
}

void ForceField::OnSceneLoaded(const Ref<Scene>& scene) {
    if (scene && !IsAreaScene(scene->Name())) DestroyObject();
}

}  // namespace vh
