/*
 * Connects the player's input, equipment, stats and physics with his animator, in both directions.
 * Input handlers, OnStep and OnFrame write the animator's parameters; the state that results
 * decides in turn whether he may move or jump, how fast he walks and which mana cost is reported.
 * Animation clips call the sound, effect, shake and roll operations. The same code runs for remote
 * players, so messages to the server go out only where the object has a NetworkService. OnCreate
 * must come before any input, and OnStart before the first step or frame.
 */
#include "player/animation/player_animator_controller.h"

#include <cmath>

#include "combat/archer/archer_controller.h"
#include "core/helpers/wall_ground_checker.h"
#include "core/shaker.h"
#include "core/stats/all_skills.h"
#include "enemies/mounts/rideable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/system_info.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "player/input/input_presser.h"
#include "player/looks/player_front_back_controller.h"
#include "player/movement/basic_walk_mover.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "world/drops/item_upgrades.h"
#include "world/drums/drum_kit.h"
#include "world/interaction/interaction.h"
#include "world/sound/sound_trigger.h"

namespace vh {
namespace {

using ClassType = WeaponStat::ClassType;
using MovingState = BasicWalkMover::MovingState;

/// States in which the player stands still, whatever he presses.
constexpr std::string_view IMMOVABLE_STATES[] = {
    "Falling",     "Getting Up",           "Sitting", "Shooting", "Flossing", "Milking", "Eating", "Shooting Two",
    "Drum Idling", "Leaf Guard Summoning", "Wheezing"};
constexpr std::string_view UNJUMPABLE_STATES[] = {"Rolling", "Shooting", "Shooting Two"};
/// The class skill states, by the slot whose mana they cost.
constexpr std::string_view SKILL1_STATES[] = {"Power Smash", "Grenade", "Storm Cloud", "Whirling"};
constexpr std::string_view SKILL2_STATES[] = {"Rage", "Force Field", "Tornadoing"};
constexpr std::string_view SKILL3_STATES[] = {"Leaf Guard Summoning", "Magic Breathing", "Ninja Slashing", "Snaking"};

/// A fall faster than this ends with the landing effect.
constexpr float HARD_LANDING_SPEED = -4;
/// Horizontal speed below which the player counts as standing.
constexpr float MOVING_SPEED = 0.01f;
constexpr float ROLL_SPEED = 5;
constexpr float ROLL_MAX_MOVE_VEL = 10;
constexpr float RUN_MANA_INTERVAL = 1;
constexpr float FOOTSTEP_VOLUME = 0.3f;
constexpr std::uint32_t SHAKE_STEPS = 10;
constexpr float SHAKE_MAGNITUDE = 0.03f;
/// How far below the player his drum kit is made.
constexpr float DRUM_KIT_DEPTH = 1.48f;

bool IsIn(const AnimatorState& state, std::span<const std::string_view> names) { return state.IsAnyOf(names); }

}  // namespace

VH_DESCRIBE(PlayerAnimatorController, Component, LandedOnGroundEffect_asset, DrumKit_asset, Weapon1, WhipTarget,
            PlaySound, PlayFootStepSound, WeaponLungeForward, CreateEffectAtWeapon, CreateEffectAtPlayerBase,
            ShakeScreen, StartRoll)

void PlayerAnimatorController::OnCreate() {
    TheAnimator = Require<Animator>();
    InputReader = Require<InputPresser>();
    // These handlers use the animator found above but none of the components that OnStart finds,
    // so input may arrive before OnStart has run.
    InputReader->AttackChangedDispatcher.Add(this, &PlayerAnimatorController::OnAttack);
    InputReader->RunChangedDispatcher.Add(this, &PlayerAnimatorController::OnRun);
    InputReader->Special1ChangedDispatcher.Add(this, &PlayerAnimatorController::OnSpecial1);
    InputReader->Special2ChangedDispatcher.Add(this, &PlayerAnimatorController::OnSpecial2);
    InputReader->Special3ChangedDispatcher.Add(this, &PlayerAnimatorController::OnSpecial3);
    InputReader->Dance1ChangedDispatcher.Add(this, &PlayerAnimatorController::OnDance1);
    InputReader->Dance2ChangedDispatcher.Add(this, &PlayerAnimatorController::OnDance2);
}

void PlayerAnimatorController::OnStart() {
    RB = Require<RigidBody>();
    Mover = Get<BasicWalkMover>();
    TheCollider = Require<CapsuleCollider>();
    PStats = Require<PlayerStatsEquips>();
    PSkills = Require<PlayerSpecialSkills>();
    TheAudioSource = Get<AudioSource>();
    TheFrontBackController = Get<PlayerFrontBackController>();

    PStats->EquipChangedDispatcher.Add(this, &PlayerAnimatorController::ApplyEquipment);
    // The event only tells of later changes, so what is worn at the start is applied by hand.
    ApplyEquipment();
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &PlayerAnimatorController::OnMessage);
    NetworkService::CallUnprocessed(this, &PlayerAnimatorController::OnMessage);
    TheAnimator->SetBool("mobile", SystemInfo::IsMobile());
}

void PlayerAnimatorController::OnDestroy() {
    // This dispatcher is reached through the class and not through a component of this player, so
    // he must take himself off it before he goes.
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    if (PStats) PStats->EquipChangedDispatcher.Remove(this);
}

// Having a NetworkService is what marks the local player. Without this test, every client that
// shows the player would report his mana and rolls.
bool PlayerAnimatorController::IsLocal() const { return Has<NetworkService>(); }

void PlayerAnimatorController::SendToServer(const Message& message) const {
    if (const auto service = Get<NetworkService>()) service->Send(message);
}

// Input.

void PlayerAnimatorController::OnAttack(bool pressed) {
    // A click on someone to talk to, or on a thing to use, is meant for them.
    if (pressed && !Interaction::IsHoveringOverInteraction()) TheAnimator->SetTrigger("attack");
    // Set outside the test above, so that a release clears the flag wherever the pointer is by
    // then.
    TheAnimator->SetBool("attackHeldDown", pressed);
}

void PlayerAnimatorController::OnRun(bool pressed) {
    TheAnimator->SetBool("runHeldDown", pressed);
    if (!pressed) return;
    const auto now = static_cast<float>(Time::Now());
    // Two presses no more than `ROLL_PRESS_MIN_INTERVAL` apart ask for a roll. Each press starts a
    // new pair, so three quick ones ask twice; whether a roll may follow is told to the animator
    // by "canUseDodgeRoll".
    if (now <= TimeOfLastRunPress + ROLL_PRESS_MIN_INTERVAL) TheAnimator->SetTrigger("rollInitiated");
    TimeOfLastRunPress = now;
}

void PlayerAnimatorController::OnSpecial1(bool pressed) {
    TheAnimator->SetBool("skill1HeldDown", pressed);
    if (pressed) TheAnimator->SetTrigger("special1");
}

void PlayerAnimatorController::OnSpecial2(bool pressed) {
    if (pressed) TheAnimator->SetTrigger("special2");
}

void PlayerAnimatorController::OnSpecial3(bool pressed) {
    TheAnimator->SetBool("skill3HeldDown", pressed);
    if (pressed) TheAnimator->SetTrigger("special3");
}

void PlayerAnimatorController::Dance(std::string_view parameter, bool pressed) {
    // The dances are bought; a remote player's relayed press was allowed on his own side.
    if (pressed && IsLocal()) {
        const auto client = Require<NetworkService>()->TheClient();
        // Without a client or the purchase, the press is turned into a release and the parameter
        // is set to false.
        pressed = client && client->Wallet.Has("dances");
    }
    TheAnimator->SetBool(parameter, pressed);
}

// Equipment.

void PlayerAnimatorController::ApplyEquipment() {
    const bool shield = PStats->IsUsingShield();
    const bool hasWeapon = PStats->Weapon() != "none", hasWeapon2 = PStats->Weapon2() != "none";
    const ClassType primary = PStats->PrimaryWeaponClassType(), secondary = PStats->SecondaryWeaponClassType();
    TheAnimator->SetBool("dualWieldingWeapons", hasWeapon && hasWeapon2 && !shield);
    // With a shield in use, only the second slot counts as a weapon: if Weapon2 is "none", this is
    // false whatever Weapon holds.
    TheAnimator->SetBool("hasWeaponEquipped", shield ? hasWeapon2 : hasWeapon);
    TheAnimator->SetBool("isUsingBow", primary == ClassType::Archer);
    // A gun counts in either hand; the bow, the magic weapon and the whip count only as the
    // primary weapon.
    TheAnimator->SetBool("isUsingGun", primary == ClassType::Gunman || secondary == ClassType::Gunman);
    TheAnimator->SetBool("isUsingMagicWeapon", primary == ClassType::Wizard);
    TheAnimator->SetBool("isUsingWhip", primary == ClassType::WhipMaster);
    TheAnimator->SetBool("isUsingShield", shield);

    // What each piece's upgrades show on the part of the doll that draws it.
    const auto showUpgrades = [](const Ref<Object>& part, const std::string& item) {
        // A part that is missing, or that has no ItemUpgrades, is passed over.
        if (const auto upgrades = part ? part->Get<ItemUpgrades>() : nullptr) upgrades->UpdateEffect(item, true);
    };
    showUpgrades(Weapon1, PStats->Weapon());
    showUpgrades(FindDeepChild("weapon2"), PStats->Weapon2());
    showUpgrades(FindDeepChild("helmet"), PStats->Helmet());
    showUpgrades(FindDeepChild("torso"), PStats->Shirt());
    showUpgrades(FindDeepChild("left leg"), PStats->Pants());
    showUpgrades(FindDeepChild("right foot"), PStats->Boots());
    showUpgrades(FindDeepChild("accessory"), PStats->Accessory());
}

// Each physics step.

void PlayerAnimatorController::OnStep() {
    const AnimatorState state = TheAnimator->State();
    if (Mover) {
        // The general rule comes first and the gunner's exception may then lift it. "Shooting" is
        // among the immovable states, yet he may walk in it if the state is tagged "Walkable" and
        // he has the skill.
        Mover->CanMove = !state.HasTag("Attack") && !IsIn(state, IMMOVABLE_STATES);
        // A gunner with the skill may walk while he shoots.
        if (PStats->PrimaryWeaponClassType() == ClassType::Gunman && state.HasTag("Walkable") &&
            PSkills->SkillLevel("moving gunner") != 0) {
            Mover->CanMove = true;
        }
        Mover->CanJump = !IsIn(state, UNJUMPABLE_STATES);
    }

    const Ref<Collider> ground = WallGroundChecker::GetCurrentGround(TheCollider);
    TheAnimator->SetBool("onGround", static_cast<bool>(ground));
    // `CurrentGround` still holds the last step's ground here, so this is true only on the step
    // that regains the ground. A vertical speed of -5 makes the effect, one of -3 does not.
    // Updating the field any earlier would stop the effect altogether.
    if (ground && !CurrentGround && RB->Velocity().y < HARD_LANDING_SPEED) {
        const Bounds capsule = TheCollider->WorldBounds();
        InstantiateAsync(LandedOnGroundEffect_asset,
                         Placement(Vec3(capsule.Center.x, capsule.Min().y + 0.3f, capsule.Center.z)));
    }
    CurrentGround = ground;

    // A skill learnt, mana regained or the roll's pause run out while the player stands still must show at once,
    // not only at his next change of state.
    std::uint32_t costs[3] = {};
    // Must come before StateChanged, which charges the costs gathered here.
    RefreshAvailability(costs);
    // A skill is charged on the step that first sees its state, not on every step that the state
    // lasts.
    if (state.NameHash() != AnimationNameHashLastFrame) StateChanged(costs);
    AnimationNameHashLastFrame = state.NameHash();
}

void PlayerAnimatorController::RefreshAvailability(std::uint32_t (&costs)[3]) {
    for (std::uint8_t slot = 1; slot <= 3; ++slot) {
        const bool usable = PSkills->CanUseWeaponClassSkill(slot, costs[slot - 1], true);
        TheAnimator->SetBool(fmt::format("canUseSkill{}", slot), usable);
    }
    const std::uint32_t rollLevel = PSkills->SkillLevel("dodge roll");
    // Widened before multiplying, so that the product cannot wrap in 32 bits. A roll of 10 mana at
    // level 3 needs 30. Level 0 means that the skill is not learnt and rules the roll out by
    // itself.
    const auto rollMana = static_cast<std::int64_t>(AllSkills::GetSkill("dodge roll").MP) * rollLevel;
    TheAnimator->SetBool("canUseDodgeRoll",
                         rollLevel != 0 && PStats->MP() >= rollMana && Time::Now() > TimeWhenRollEnded + ROLL_COOLDOWN);
}

void PlayerAnimatorController::StateChanged(const std::uint32_t (&costs)[3]) {
    // Only the player's own client reports the cost; otherwise each onlooker's copy would do so
    // too.
    if (!IsLocal()) return;
    const AnimatorState state = TheAnimator->State();
    std::optional<std::uint32_t> cost;
    // The three lists share no state name, so at most one of these tests sets the cost. A state
    // added to two lists would be charged at the later slot's price.
    if (IsIn(state, SKILL1_STATES)) cost = costs[0];
    if (IsIn(state, SKILL2_STATES)) cost = costs[1];
    // While the archer's leaf guard is up, summoning it again is free.
    if (IsIn(state, SKILL3_STATES)) cost = costs[2];
    if (state.Is("Leaf Guard Summoning")) {
        const Ref<ArcherController> archer = Get<ArcherController>();
        if (archer && archer->IsLeafGuardActive()) cost.reset();
    }
    // Tests whether a cost was chosen, not its size: states outside the lists send nothing, while
    // a skill that costs 0 is still reported.
    if (cost) SendToServer(Message("useMP", *cost));
}

// Each frame.

void PlayerAnimatorController::OnFrame() {
    const Vec3 velocity = RB->Velocity();
    // Vertical speed is left out, so a player who falls straight down does not count as moving.
    TheAnimator->SetBool("isMovingXZ", std::abs(velocity.x) > MOVING_SPEED || std::abs(velocity.z) > MOVING_SPEED);
    const float delta = Time::Delta();
    // This class only adds to the two times and the frame count; it never sets them back.
    TheAnimator->SetFloat("timeSinceKnockedDown", TheAnimator->GetFloat("timeSinceKnockedDown") + delta);
    TheAnimator->SetFloat("timeSinceForceFieldBusted", TheAnimator->GetFloat("timeSinceForceFieldBusted") + delta);
    TheAnimator->SetInt("framesSinceTalked", TheAnimator->GetInt("framesSinceTalked") + 1);
    TheAnimator->SetInt("health", PStats->Health());
    TheAnimator->SetBool("inWater", TheCollider->IsInWater());
    TheAnimator->SetBool("usingTwoHander", PStats->IsUsingTwoHander());
    TheAnimator->SetBool("ridingEnemy", static_cast<bool>(RideableEnemy::IsRidingEnemy(*PStats)));
    TheAnimator->SetBool("textfieldSelected", static_cast<bool>(Ui::Focused().As<InputField>()));

    // What follows sets the pace of walking and the price of running, which mean nothing without a
    // mover.
    if (!Mover || !InputReader) return;
    const SpecialSkill& running = AllSkills::GetSkill("running");
    // The mana for one whole interval must be there, or the animator is told that he cannot run.
    TheAnimator->SetBool("canRun",
                         PSkills->SkillLevel("running") != 0 && PStats->MP() >= static_cast<std::int64_t>(running.MP));

    const AnimatorState state = TheAnimator->State();
    if (state.Is("Running")) {
        // The clip speed is left alone here, since "walkSpeedMult" is set only for the two walking
        // paces.
        Mover->MovementType = MovingState::Run;
    } else if (!state.HasTag("Walkable") || state.Is("Walking")) {
        Mover->MovementType = MovingState::Walk;
        TheAnimator->SetFloat("walkSpeedMult", 1);
    } else {
        // What remains are "Walkable" states other than "Walking" and "Running", in which the
        // player does something else as he walks. The clip's speed multiplier is lowered to 0.7
        // with the pace.
        Mover->MovementType = MovingState::SlowWalk;
        TheAnimator->SetFloat("walkSpeedMult", 0.7f);
    }

    // The time also adds up while the player is not running. After five seconds of walking, the
    // first running frame is charged at once and the next charge comes a full second later,
    // because the counter goes back to 0.
    TimeSinceDeductRunMP += delta;
    if (TimeSinceDeductRunMP >= RUN_MANA_INTERVAL && Mover->MovementType == MovingState::Run && IsLocal()) {
        // The service can be used without a null test because IsLocal has just found it.
        if (Get<NetworkService>()->IsConnected()) SendToServer(Message("useMP", running.MP));
        TimeSinceDeductRunMP = 0;
    }
}

// The operations of the clips.

void PlayerAnimatorController::PlaySound(const SoundClipReference& clip) {
    if (TheAudioSource && clip) TheAudioSource->PlayOnce(Assets::Get<Sound>(clip.Address));
}

void PlayerAnimatorController::PlayFootStepSound() {
    // In the air there is no current ground, so a step makes no sound; nor does ground without a
    // SoundMaterial.
    const auto surface = CurrentGround ? CurrentGround->Get<SoundMaterial>() : nullptr;
    if (TheAudioSource && surface && surface->FootStepSound) {
        TheAudioSource->PlayOnce(surface->FootStepSound, FOOTSTEP_VOLUME);
    }
}

void PlayerAnimatorController::WeaponLungeForward() {
    const float scaleX = Scale().x;
    const bool back = TheFrontBackController &&
                      TheFrontBackController->FacingDir() == PlayerFrontBackController::FacingDirection::Back;
    // The sign of the x scale tells which way the doll is mirrored. At scale 1 the front view
    // pushes by (3, 0, -1) and the back view by (-3, 0, 1); at scale -1 the front view pushes by
    // (-3, 0, -1).
    RB->AddImpulse(back ? Vec3(-3 * scaleX, 0, 1) : Vec3(3 * scaleX, 0, -1));
}

Ref<Object> PlayerAnimatorController::CreateEffectAtWeapon(const AssetReference<Template>& effect) {
    if (!effect) return nullptr;
    if (PStats->PrimaryWeaponClassType() == ClassType::WhipMaster) {
        // A whip's effect is made at its target and not handed back, so the caller gets null even
        // though an effect may exist.
        if (WhipTarget) Instantiate(effect.Address, Placement(WhipTarget->Position()));
        return nullptr;
    }
    if (!Weapon1) return nullptr;
    const auto sprite = Weapon1->Get<SpriteRenderer>();
    const float halfHeight = sprite ? sprite->WorldBounds().Extents.y : 0;
    // Made as a child of the weapon, so that the offset follows the weapon's tilt. A sprite two
    // units high has a half height of 1 and puts the effect 1.5 units along it; without a sprite
    // it sits at the weapon's origin.
    const Ref<Object> made = Instantiate(effect.Address, Placement(Vec3(0, 1.5f * halfHeight, 0), NoRotation, Weapon1));
    // Let go at once, so that the effect stays where it was made while the weapon swings on.
    made->SetParent(nullptr);
    const Vec3 scale = made->Scale();
    // A mirrored player passes on a negative x scale. It is made positive, and the rotation is
    // cleared below, so that the effect looks the same whichever way he faces.
    if (scale.x < 0) made->SetScale({-scale.x, scale.y, scale.z});
    made->SetRotation(NoRotation);
    return made;
}

void PlayerAnimatorController::CreateEffectAtPlayerBase(const AssetReference<Template>& effect) {
    if (!effect) return;
    AlignEffectWithPlayerBase(*Instantiate(effect.Address));
}

void PlayerAnimatorController::AlignEffectWithPlayerBase(Node& effect) const {
    const Vec3 position = Position();
    // Uses the lowest point of the collider, not the player's origin, and lifts the effect
    // slightly above it.
    effect.SetPosition(position.x, TheCollider->WorldBounds().Min().y + 0.05f, position.z);
}

void PlayerAnimatorController::ShakeScreen() {
    const auto firstRenderer = FindInChildren<Renderer>();
    // The camera is shared, so a player who is not visible must not shake it.
    if (firstRenderer && firstRenderer->IsVisible() && Camera::Main()) {
        Shaker::StartShake(Camera::Main()->TheObject(), SHAKE_STEPS, SHAKE_MAGNITUDE);
    }
}

// The dodge roll.

void PlayerAnimatorController::StartRoll() {
    // Keeps the direction and replaces the speed: a velocity of (0, 0, 2) becomes (0, 0, 5).
    RB->SetVelocity(Normalized(RB->Velocity()) * ROLL_SPEED);
    // The raised limit lasts until EndRoll has PSkills set the usual one again, so a roll that
    // starts must also reach EndRoll.
    if (Mover) Mover->MaxMoveVel = ROLL_MAX_MOVE_VEL;
    if (!IsLocal()) return;
    SendToServer(Message("rollS"));
    const std::uint32_t level = PSkills->SkillLevel("dodge roll");
    // The same price, cost times level, that RefreshAvailability tests; the two must be changed
    // together.
    SendToServer(Message("useMP", AllSkills::GetSkill("dodge roll").MP * level));
}

void PlayerAnimatorController::EndRoll() {
    if (PSkills) PSkills->SetMaxMoveSpeed();
    if (IsLocal()) SendToServer(Message("rollE"));
    // Starts the pause that RefreshAvailability measures before it allows another roll.
    TimeWhenRollEnded = static_cast<float>(Time::Now());
}

bool PlayerAnimatorController::IsInEatableAnimation() const { return TheAnimator->State().IsAnyOf(HEALABLE_STATES); }

// Room messages.

bool PlayerAnimatorController::OnMessage(const Message& message) {
    // The count and the type are tested before the value is read, so a message with no values, or
    // with a first value that is not text, simply names nobody.
    const bool named =
        message.Count() > 0 && std::holds_alternative<std::string>(message[0]) && message.GetString(0) == Name();
    if (message.Type() == "eatAnim" && named) TheAnimator->SetTrigger("eat food");
    // A repeated message while he is already drumming is passed over, so that no second kit is
    // made. Only a message that starts the drumming returns true; "eatAnim" sets its trigger and
    // returns false.
    if (message.Type() == "playDrums" && named && !DrumKit::IsPlayingDrums(*TheAnimator)) {
        StartDrumming();
        return true;
    }
    return false;
}

void PlayerAnimatorController::StartDrumming() {
    TheAnimator->SetBool("drumming", true);
    // The body is made kinematic before the kit is asked for, so that forces do not move the
    // player off the spot while it loads.
    RB->IsKinematic = true;
    DrumKit::AwaitKit(TheAnimator);
    // The kit arrives later, through the callback, and is then given the player's input. Until
    // then he is marked as waiting, a mark that the failure handler has to clear.
    InstantiateAsync(this, DrumKit_asset, Placement(Position() - Vec3(0, DRUM_KIT_DEPTH, 0)), [this](Ref<DrumKit> kit) {
        kit->Init(InputReader);
    }).Otherwise(this, &PlayerAnimatorController::DrumKitFailed);
}

void PlayerAnimatorController::DrumKitFailed() {
    // Without his kit the player is let go again, rather than left sitting on nothing.
    DrumKit::GiveUpWaiting(*TheAnimator);
    TheAnimator->SetBool("drumming", false);
    // Together with the two calls above, this undoes each thing that StartDrumming set. Whatever
    // else is set there must be undone here too.
    RB->IsKinematic = false;
}

}  // namespace vh
