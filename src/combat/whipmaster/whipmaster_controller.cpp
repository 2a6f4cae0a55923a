/*
 * Runs a player's whip: aiming, the double-tap sonic boom, the whirl and what the whip's end
 * strikes. A press of the attack button sets the aim and may arm a boom; the aim travels to other
 * clients as "mPos", which OnMessage applies to the player named in it. OnLateFrame then reads the
 * animator's state and bends the whip toward the shared ShootAimPosition, or keeps the whirl's
 * clocks. When the whip's end touches a foe, the hit is passed to the first weapon's hitbox, and
 * an armed boom bursts there. MP is spent by message, from the client that holds the network
 * service.
 */
#include "combat/whipmaster/whipmaster_controller.h"

#include <cmath>

#include "backend/message.h"
#include "combat/weapon_of_player.h"
#include "core/helpers/unit_conversions.h"
#include "core/helpers/utils.h"
#include "core/stats/all_skills.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "player/animation/player_animator_controller.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"
#include "player/looks/player_front_back_controller.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/touch/mobile_ui.h"

namespace vh {
namespace {

/// The frames of a whip in which a touch player may still steer it with the aim stick.
constexpr std::uint16_t SteerFrom = 2, SteerTo = 8;
/// The frames in which the whip is out and points at the aim; the assisted whip picks its foe at the first.
constexpr std::uint16_t CrackFrom = 7, CrackTo = 13;
/// A mirrored doll's whip would end below the aim; its end is drawn this much higher.
constexpr float MirroredTipRise = 0.6f;
/// The power-up of a sonic boom glows at the feet, a little nearer the viewer than the player.
constexpr float FeetRise = 0.05f, FeetNearer = -0.1f;
// Seconds added to the whirl clip's length between two charges of MP.
constexpr float WhirlMPGrace = 1;

}  // namespace

VH_DESCRIBE(WhipmasterController, Component, SpiralEffect, Tornado_template, SonicBoom_asset, SonicBoomPowerup_asset,
            EnchantedTipExplosion_asset, EnchantedTipPowerup_asset, Weapon, WhipTarget, CastTornado, CastSnakes)

void WhipmasterController::OnStart() {
    Presser = Get<InputPresser>();
    PStats = Get<PlayerStatsEquips>();
    PSkills = Get<PlayerSpecialSkills>();
    if (!TheAnimator) TheAnimator = Get<Animator>();
    if (Presser) Presser->AttackChangedDispatcher.Add(this, &WhipmasterController::OnAttackChanged);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &WhipmasterController::OnMessage);
    // The depth is read before any crack has moved the end; OnLateFrame puts it back each frame.
    if (WhipTarget) TipRestDepth = WhipTarget->LocalPosition().z;
}

bool WhipmasterController::IsWielded() const {
    return PStats && PStats->PrimaryWeaponClassType() == WeaponStat::ClassType::WhipMaster;
}

// The player's own client is told apart by the network service on the object.
bool WhipmasterController::IsLocal() const { return Has<NetworkService>(); }

bool WhipmasterController::CanDoEnchantedTip() const {
    if (!PSkills || !PStats) return false;
    const std::uint32_t level = PSkills->SkillLevel("enchanted tip");
    // The cost grows with the level: 5 MP at level 3 asks for 15. It is worked out in 64 bits so
    // the product does not wrap, and level 0 needs its own test because its cost of 0 could always
    // be paid.
    const std::int64_t cost = std::int64_t{AllSkills::GetSkill("enchanted tip").MP} * level;
    return level > 0 && PStats->MP() >= cost;
}

bool WhipmasterController::IsTipHitting(const Collider& collider) const {
    return WhipTarget && collider.OverlapsSphere(WhipTarget->Position(), WHIP_TIP_RADIUS);
}

// The attack button.

void WhipmasterController::OnAttackChanged(bool pressed) {
    if (!pressed || !IsWielded()) return;
    // The aim is measured on the player's own client. Elsewhere the press uses the aim last
    // received.
    if (IsLocal() && Presser) {
        ShootAimPosition = MiscHelpers::YPlaneAimPosition(*Presser);
        SendAim(true);
    }
    FaceAim();
    const bool whipping = TheAnimator && TheAnimator->State(0).Is("Whipping");
    // A press during the whip clip is the second tap and may arm a boom, once. A press outside the
    // clip begins a new whip and disarms the last boom.
    if (whipping && !m_DoSonicBoom) {
        TrySonicBoom();
    } else if (!whipping) {
        m_DoSonicBoom = false;
    }
    // Written after TrySonicBoom, which measures the time since the press before this one. Set
    // earlier, that time would be zero and every press would pass as a double tap.
    TimeOfLastAttackPress = static_cast<float>(Time::SinceSceneLoad());
}

void WhipmasterController::TrySonicBoom() {
    const std::uint32_t level = PSkills ? PSkills->SkillLevel("sonic boom") : 0;
    const std::int64_t cost = std::int64_t{AllSkills::GetSkill("sonic boom").MP} * level;
    const float sincePress = static_cast<float>(Time::SinceSceneLoad()) - TimeOfLastAttackPress;
    // PStats is used unchecked here because the caller has already passed IsWielded, which fails
    // without it.
    if (level == 0 || PStats->MP() < cost || sincePress >= SONIC_BOOM_DOUBLE_TAP_INTERVAL) return;
    m_DoSonicBoom = true;
    // The flag flips at each boom, so MP is sent for one boom and not for the next.
    UseMPNextSonicBoom = !UseMPNextSonicBoom;
    // Judged once, before any MP is sent, so both branches below agree on whether this boom is
    // enchanted. The two sends exclude each other: a plain boom sends its own cost, an enchanted
    // one the sum of both.
    const bool enchanted = CanDoEnchantedTip();
    const Ref<NetworkService> service = Get<NetworkService>();
    if (!enchanted && UseMPNextSonicBoom && service) service->Send("useMP", Saturate<std::uint32_t>(cost));
    CreateAtFeet(SonicBoomPowerup_asset);
    if (enchanted && UseMPNextSonicBoom) {
        const std::int64_t tip =
            std::int64_t{AllSkills::GetSkill("enchanted tip").MP} * PSkills->SkillLevel("enchanted tip");
        if (service) service->Send("useMP", Saturate<std::uint32_t>(cost + tip));
        CreateAtFeet(EnchantedTipPowerup_asset);
    }
}

void WhipmasterController::SendAim(bool onlyWithOthers) {
    const Ref<NetworkService> service = Get<NetworkService>();
    // A press with no other player about has nobody to inform, so it is not sent. Steering passes
    // false and is always sent.
    if (!service || (onlyWithOthers && PlayerStatsEquips::AllPlayers().size() <= 1)) return;
    service->Send("mPos", ShootAimPosition, Position());
}

void WhipmasterController::FaceAim() {
    if (const Ref<PlayerFrontBackController> facing = Get<PlayerFrontBackController>())
        facing->FaceLocation(ShootAimPosition);
}

bool WhipmasterController::OnMessage(const Message& message) {
    // Items 0 to 2 are the aim, item 3 the player's name and items 4 to 6 the position, hence at
    // least seven. A message that names another player is left alone.
    if (message.Type() != "mPos" || message.Count() < 7) return false;
    const auto* name = std::get_if<std::string>(&message[3]);
    if (!name || *name != Name()) return false;
    SetPosition(message.GetVec3(4));
    ShootAimPosition = message.GetVec3(0);
    // Outside the whip clip the new aim is stored but the doll does not turn.
    if (TheAnimator && TheAnimator->State(0).Is("Whipping")) FaceAim();
    return true;
}

// Each frame, once the clips have posed the doll.

void WhipmasterController::OnLateFrame() {
    if (!TheAnimator) return;
    // The clips draw the end out in its x and y alone: a mirrored doll's rise, made along the world's up while the
    // whip points at the aim, also moves it in depth, which would otherwise stay and carry the end further off at
    // every crack.
    if (WhipTarget) {
        const Vec3 tip = WhipTarget->LocalPosition();
        WhipTarget->SetLocalPosition({tip.x, tip.y, TipRestDepth});
    }
    const AnimatorState state = TheAnimator->State(0);
    if (state.Is("Whipping")) {
        // The whole part counts finished loops and is dropped: 2.25 leaves 0.25. For a clip of 0.8
        // seconds at 25 frames a second that is 0.8 * 0.25 * 25 = frame 5, where a touch player
        // may still steer. Rounding to a whole frame is what lets WhipFrame compare frames for
        // equality.
        const float fraction = state.NormalizedTime - std::floor(state.NormalizedTime);
        WhipFrame(static_cast<float>(RoundToEven<std::uint16_t>(state.Length * fraction * state.FrameRate)));
    } else if (state.Is("Whirling")) {
        WhirlFrame();
    } else {
        // Leaving the whirl clears its clocks, so the next one starts a full interval before its
        // first charge and makes its own spiral.
        TimeSinceLastWhirlMPDeduction = 0;
        TheAnimator->SetFloat("timeUsingWhirl", 0);
        WhirlingLastFrame = false;
    }
}

void WhipmasterController::WhipFrame(float frame) {
    // Steering ends at frame 8 while the crack starts at 7, so the two overlap. Within the overlap
    // a tilted stick sets the aim first, and the whip is pointed after it.
    if (MobileUI::IsPresent() && frame >= SteerFrom && frame <= SteerTo && IsLocal() && Presser &&
        MiscHelpers::IsAimAnalogBeingTilted(*Presser)) {
        ShootAimPosition = MiscHelpers::YPlaneAimPosition(*Presser);
        FaceAim();
        SendAim(false);
    }
    if (frame < CrackFrom || frame > CrackTo) return;
    // The foe is picked before the whip is pointed, so the bend shows in this same frame.
    if (frame == CrackFrom && PSkills && PSkills->SkillLevel("assisted whip") > 0) AssistWhipDir();
    PointWhipAtAim();
    // Moved after pointing, since turning the weapon would carry the raised end along.
    if (WhipTarget && Scale().x == -1) WhipTarget->Move({0, MirroredTipRise, 0});
}

void WhipmasterController::WhirlFrame() {
    const float delta = Time::Delta();
    if (IsLocal() && PSkills) {
        TimeSinceLastWhirlMPDeduction += delta;
        // With a clip of 0.8 seconds a charge falls due once more than 1.8 seconds have built up.
        // Then the animator learns whether the whirl can go on, and the clock starts again from
        // zero.
        if (TimeSinceLastWhirlMPDeduction > TheAnimator->State(0).Length + WhirlMPGrace) {
            std::uint32_t required = 0;
            TheAnimator->SetBool("canUseSkill1", PSkills->CanUseWeaponClassSkill(1, required, true));
            // IsLocal has just shown that the service exists, so it is used without a test.
            Get<NetworkService>()->Send("useMP", required);
            TimeSinceLastWhirlMPDeduction = 0;
        }
    }
    TheAnimator->SetFloat("timeUsingWhirl", TheAnimator->GetFloat("timeUsingWhirl") + delta);
    // True on the first frame of a whirl alone, so one whirl makes one spiral.
    if (!WhirlingLastFrame && PSkills && PSkills->SkillLevel("dicing whirl") > 0) CreateDicingWhirl();
    WhirlingLastFrame = true;
}

// Turns the weapon so that its up axis runs to the aim. That leaves the roll open, so the facing
// is the forward axis less its part along up. With forward as (0, 0, 1) and a direction of (3, 0,
// 4), up is (0.6, 0, 0.8) and the facing, once normalized, is (-0.8, 0, 0.6).
void WhipmasterController::PointWhipAtAim() {
    const Ref<Object> holder = Weapon ? Weapon->Parent() : nullptr;
    if (!holder) return;
    // In the holder's own space, so that a mirrored doll points the right way too.
    const Vec3 toward = holder->ToLocal(ShootAimPosition) - Weapon->LocalPosition();
    // An aim on the weapon itself gives no direction, and normalizing it would divide by almost
    // zero.
    if (Length(toward) < 0.00001f) return;
    const Vec3 up = Normalized(toward);
    Vec3 facing = Axis::Forward - up * glm::dot(Axis::Forward, up);
    // When up lies along forward nothing is left of the facing, so the right axis takes its place.
    if (Length(facing) < 0.001f) facing = Axis::Right - up * glm::dot(Axis::Right, up);
    Weapon->SetLocalRotation(LookRotation(Normalized(facing), up));
}

void WhipmasterController::AssistWhipDir() {
    if (!PSkills) return;
    const bool pvp = AllStats::IsCurrentAreaPVP();
    // The whip never bends back onto its own wielder, nor in a fight onto a guild mate.
    std::vector<Ref<Object>> excluded{TheObject()};
    const Ref<PlayerOtherData> social = Get<PlayerOtherData>();
    if (pvp && social && !social->Guild().empty()) {
        for (const Ref<Object>& mate : PlayerOtherData::GuildMembers(social->Guild())) excluded.push_back(mate);
    }
    const float reach = UnitConversions::FeetToUnits(PSkills->GetSkillVal1Output("assisted whip"));
    const Ref<Object> foe =
        Utils::FindNearestObjectWithTag(pvp ? "Player" : "Enemy", ShootAimPosition, reach, excluded);
    if (!foe) return;
    // The height of the aim is kept; just its place on the ground moves to the foe. With no foe in
    // reach the aim stays as it was.
    ShootAimPosition.x = foe->Position().x;
    ShootAimPosition.z = foe->Position().z;
}

// The whip's hitbox, the trigger at its end, reports through the first weapon's hitbox.

void WhipmasterController::OnTriggerEnter(const Contact& contact) {
    // Contacts of the player's other colliders arrive here too, and are dropped unless the whip's
    // end made them.
    if (!contact.Other || !contact.Own || !WhipTarget || contact.Own->TheObject() != WhipTarget) return;
    if (!IsWielded() || !(contact.Other->HasTag("Enemy") || contact.Other->HasTag("Player"))) return;
    const Ref<WeaponOfPlayer> weapon = Weapon ? Weapon->Get<WeaponOfPlayer>() : nullptr;
    if (!weapon) return;
    // A touch of the trigger is an ordinary hit. It counts as a tip hit when the foe also reaches
    // within WHIP_TIP_RADIUS of the end's position.
    const bool tip = IsTipHitting(*contact.Other);
    const bool hit = weapon->HitObject(*contact.Other, tip);
    // The burst needs all three: a tip hit, one that counted, and an armed boom.
    if (!tip || !hit || !m_DoSonicBoom) return;
    CreateAtTip(SonicBoom_asset, "sonic boom");
    if (CanDoEnchantedTip()) CreateAtTip(EnchantedTipExplosion_asset, "enchanted tip");
}

void WhipmasterController::CreateAtFeet(const AssetReference<Template>& effect) {
    const Ref<CapsuleCollider> body = Get<CapsuleCollider>();
    const Vec3 at = Position();
    // The feet are the bottom of the capsule's bounds; without a capsule the object's own height
    // serves.
    const float feet = body ? body->WorldBounds().Min().y + FeetRise : at.y;
    InstantiateAsync(effect, Placement(Vec3(at.x, feet, at.z + FeetNearer)));
}

void WhipmasterController::CreateAtTip(const AssetReference<Template>& effect, std::string_view skill) {
    if (!WhipTarget) return;
    // Each level adds a tenth to every axis: an effect of scale 1 at level 3 becomes 1.3. The
    // growth is worked out now and carried into the callback, so a level gained during the load
    // does not change it.
    const float growth = PSkills ? static_cast<float>(PSkills->SkillLevel(skill)) / 10 : 0;
    InstantiateAsync(effect, Placement(WhipTarget->Position())).Then(TheRun(), [growth](const Ref<Object>& made) {
        made->SetScale(made->Scale() + Vec3(growth));
    });
}

}  // namespace vh
