/*
 * Holds a stream of flame at the caster's head, turns it toward the aim, and hits foes that stay
 * in it. For the local caster Init starts three routines that spend mana, send the aim and follow
 * the pointer; elsewhere the aim comes in through OnServerMessage. Both ways end in TargetPos,
 * which OnFrame turns into a rotation. OnFrame also ends the breath when the caster's animator
 * leaves its clip, while the trigger methods count steps for each collider and call Hit.
 */
#include "combat/wizard/magic_breathe.h"

#include <algorithm>

#include "backend/message.h"
#include "core/main.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "world/furniture/stick_to_object.h"

namespace vh {
namespace {

const Vec3 MouthOffset{0, -0.13f, -0.05f};
constexpr float LifetimePerLevel = 0.1625f, BaseLifetime = 0.25f;
constexpr float SpeedLimitPerLevel = 0.325f, BaseSpeedLimit = 0.25f;
constexpr float BaseReach = 4, ReachPerLevel = 0.5f;
constexpr float TwoWandScale = 0.9f;
constexpr float SecondWandTurn = 40;
constexpr double ManaInterval = 1.5, AimInterval = 0.3;
constexpr std::uint32_t StepsPerHit = 7;
constexpr const char* SkillName = "magic breathe";

// The service on the player object marks the local player, so the routines that spend mana and
// send the aim run on one client only.
bool IsLocal(const Ref<PlayerSpecialSkills>& caster) { return caster && caster->Has<NetworkService>(); }

}  // namespace

VH_DESCRIBE(MagicBreathe, Component, EnemyHitEffect_asset, Glow, Smoke, Embers, IsPrimary, TargetPos)

void MagicBreathe::Init(const Ref<PlayerSpecialSkills>& caster, bool isPrimary) {
    Initialized.Set();
    Caster = caster;
    CasterAnimator = caster ? caster->Get<Animator>() : Ref<Animator>();
    Presser = caster ? caster->Get<InputPresser>() : Ref<InputPresser>();
    IsPrimary = isPrimary;
    const Ref<Object> head = caster ? caster->TheObject()->FindDeepChild("head top") : Ref<Object>();
    const Ref<StickToObject> stick = Add<StickToObject>();
    stick->PositionOffset = MouthOffset;
    // Without a "head top" in the model the breath sticks to the caster's root.
    stick->SetLeaderObject(head ? head : (caster ? caster->TheObject() : Ref<Object>()));
    // With no caster nothing more is set up, and the first OnFrame destroys the breath for want of
    // an animator.
    if (!caster) return;

    const auto level = static_cast<float>(caster->SkillLevel(SkillName));
    // At level 4 the flame lives 4 * 0.1625 + 0.25 = 0.9 seconds, the smoke and embers get a speed
    // limit of 1.55, and the trigger below is 6 long.
    const float lifetime = level * LifetimePerLevel + BaseLifetime;
    if (const Ref<ParticleSystem> flame = Get<ParticleSystem>()) flame->Lifetime = lifetime;
    if (Glow) Glow->Lifetime = lifetime;
    for (const Ref<ParticleSystem>& drifting : {Smoke, Embers}) {
        if (drifting) drifting->SpeedLimit = level * SpeedLimitPerLevel + BaseSpeedLimit;
    }
    if (const Ref<CapsuleCollider> reach = Get<CapsuleCollider>()) {
        const float height = BaseReach + ReachPerLevel * level;
        reach->SetHeight(height);
        // The centre moves out by half the height, so a longer trigger grows forward from the
        // mouth and not backward through the caster: a height of 6 is centred at 3.
        reach->SetCenter({0, 0, height / 2});
    }
    if (IsLocal(caster)) {
        Run(SpendMagicPoints());
        Run(SendAim());
        Run(FollowAim());
    }
    const Ref<PlayerStatsEquips> stats = caster->Get<PlayerStatsEquips>();
    // Each breath is a little smaller when the second weapon is a wizard's too.
    if (stats && stats->SecondaryWeaponClassType() == WeaponStat::ClassType::Wizard) SetScale(TwoWandScale);
    if (const Ref<NetworkService> primary = NetworkService::PrimaryService())
        primary->NewMessageDispatcher.Add(this, &MagicBreathe::OnServerMessage);
}

void MagicBreathe::OnStart() { m_AllBreathes->push_back(this); }

void MagicBreathe::OnDestroy() {
    std::erase_if(*m_AllBreathes, [this](const Ref<MagicBreathe>& each) { return !each || each.Pointer() == this; });
}

std::uint16_t MagicBreathe::GetActiveBreathes(const PlayerSpecialSkills& player) {
    const auto count = std::count_if(m_AllBreathes->begin(), m_AllBreathes->end(), [&](const Ref<MagicBreathe>& each) {
        return each && each->Caster.Pointer() == &player;
    });
    return Saturate<std::uint16_t>(count);
}

Routine MagicBreathe::SpendMagicPoints() {
    std::uint32_t required = 0;
    // The cost is asked for once and charged unchanged from then on; the later calls put theirs
    // into a variable that is not read. The first charge falls due at once, the next after 1.5
    // seconds.
    Caster->CanUseWeaponClassSkill(3, required, true);
    while (Caster) {
        std::uint32_t unused = 0;
        if (const Ref<NetworkService> service = Caster->Get<NetworkService>()) service->Send("useMP", required);
        if (CasterAnimator) CasterAnimator->SetBool("canUseSkill3", Caster->CanUseWeaponClassSkill(3, unused, true));
        co_await Seconds(ManaInterval);
    }
}

Routine MagicBreathe::SendAim() {
    while (Caster) {
        // Alone in the room there is nobody to tell. The test is repeated each frame, so the first
        // aim goes out soon after another player joins.
        if (PlayerStatsEquips::AllPlayers().size() <= 1) {
            co_await NextFrame();
            continue;
        }
        const Vec3 at = Caster->Position();
        if (const Ref<NetworkService> service = Caster->Get<NetworkService>())
            service->QueueMessage("mPos", TargetPos.x, TargetPos.y, TargetPos.z, at.x, at.y, at.z);
        co_await Seconds(AimInterval);
    }
}

Routine MagicBreathe::FollowAim() {
    while (Presser) {
        TargetPos = MiscHelpers::YPlaneAimPosition(*Presser);
        co_await NextFrame();
    }
}

bool MagicBreathe::OnServerMessage(const Message& message) {
    if (message.Type() != "mPos" || !Caster || message.Count() < 7) return false;
    // A received "mPos" has the target in parts 0 to 2, the caster's name in 3 and the caster's
    // position in 4 to 6, hence the least count of 7.
    if (message.GetString(3, "") != Caster->Name()) return false;
    Caster->SetPosition({message.GetFloat(4, 0), message.GetFloat(5, 0), message.GetFloat(6, 0)});
    TargetPos = {message.GetFloat(0, 0), message.GetFloat(1, 0), message.GetFloat(2, 0)};
    return true;
}

void MagicBreathe::OnFrame() {
    const Vec3 toward = TargetPos - Position();
    // A target right at the mouth gives no direction, so the last rotation stays.
    if (Length(toward) > 0) SetRotation(LookRotation(toward));
    const Ref<PlayerStatsEquips> stats = Caster ? Caster->Get<PlayerStatsEquips>() : Ref<PlayerStatsEquips>();
    // This has to follow the aiming, which sets the whole rotation anew. The second wand's breath
    // then points 40 degrees off the first one's, except while a shield is in use.
    if (!IsPrimary && stats && !stats->IsUsingShield()) Rotate({0, SecondWandTurn, 0});
    if (!CasterAnimator || !CasterAnimator->State().Is("Magic Breathing")) DestroyObject();
}

bool MagicBreathe::Qualifies(const Collider& other) const {
    const Ref<PlayerOtherData> casterData = Caster ? Caster->Get<PlayerOtherData>() : Ref<PlayerOtherData>();
    return casterData && Main::ShouldHitObject(*casterData, other);
}

void MagicBreathe::OnTriggerEnter(const Contact& contact) {
    if (contact.Other && Qualifies(*contact.Other)) FoesInTrigger[contact.Other.Pointer()] = 0;
}

void MagicBreathe::OnTriggerStay(const Contact& contact) {
    if (!contact.Other || !Qualifies(*contact.Other)) return;
    // A collider that did not qualify on entering gets its entry here, starting from 0, as soon as
    // it does.
    std::uint32_t& steps = FoesInTrigger[contact.Other.Pointer()];
    // The seventh step in the flame hits, then the fourteenth, and so on. Whoever leaves after six
    // steps loses them, because OnTriggerExit erases the count.
    if (++steps < StepsPerHit) return;
    steps = 0;
    Hit(*contact.Other);
}

void MagicBreathe::OnTriggerExit(const Contact& contact) { FoesInTrigger.erase(contact.Other.Pointer()); }

void MagicBreathe::Hit(const Collider& other) {
    const Ref<Object> foe = other.TheObject();
    // The effect depends only on the foe being in view, not on whether this client reports the
    // damage.
    if (IsOnScreen(*foe)) InstantiateAsync(EnemyHitEffect_asset, Placement(other.ClosestPoint(Position())));
    if (foe->HasTag("Enemy")) {
        // Caster needs no test here, since Qualifies lets nothing through without one.
        const Ref<NetworkService> service = Caster->Get<NetworkService>();
        const Ref<RigidBody> body = foe->Get<RigidBody>();
        const Vec3 velocity = body ? body->Velocity() : Vec3(0);
        if (service) service->Send("dmgE", foe->Name(), velocity.x, velocity.y, velocity.z, IsPrimary, SkillName);
        return;
    }
    const Ref<NetworkService> victimService = foe->Get<NetworkService>();
    const Ref<PlayerStatsEquips> victim = foe->Get<PlayerStatsEquips>();
    // The victim's own client reports the hit, and only while the victim is alive.
    if (foe->HasTag("Player") && victimService && victim && victim->Health() > 0)
        victimService->Send("dmgP", Caster->Name(), false, 0, 0, 0, Caster->Tag(), IsPrimary, SkillName);
}

}  // namespace vh
