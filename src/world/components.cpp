/*
 * Enters the world's component types into the registry that the caller passes in, through one
 * function made of nothing but Add calls. Nothing is created or run here: the behaviour lives in
 * the types' own sources, and the function keeps no state between calls. The includes bring the
 * type names into scope, and since one header can declare several components, there are fewer
 * includes than Add lines. A new world component needs both its header above and a line below to
 * be entered by this function.
 */
#include "engine/scene/component.h"
#include "world/ambience/creatures.h"
#include "world/ambience/effect_objects.h"
#include "world/ambience/flicker_sprite.h"
#include "world/ambience/lights.h"
#include "world/ambience/quality_gates.h"
#include "world/ambience/sprite_motion.h"
#include "world/ambience/sway.h"
#include "world/areas/border_planting.h"
#include "world/areas/portal.h"
#include "world/areas/time_and_light.h"
#include "world/camera/camera_auto_adjust_size.h"
#include "world/camera/camera_follow_object.h"
#include "world/climbing/climb_spot.h"
#include "world/cutscenes/cutscene_actors.h"
#include "world/cutscenes/intro_menu.h"
#include "world/cutscenes/timeline_calls.h"
#include "world/cutscenes/xantis_camera_panner.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/drops/item_drop.h"
#include "world/drops/item_fire_upgrades.h"
#include "world/drops/item_upgrades.h"
#include "world/drums/drum_kit.h"
#include "world/effects/modify_hue.h"
#include "world/effects/normal_flipper.h"
#include "world/effects/overlayer.h"
#include "world/effects/shadow_object.h"
#include "world/effects/turn_color.h"
#include "world/effects/url_to_material.h"
#include "world/encyclopedia/vorupedia_menu.h"
#include "world/freezing/freezable_object.h"
#include "world/furniture/animated_props.h"
#include "world/furniture/movers.h"
#include "world/furniture/original_position_holder.h"
#include "world/furniture/rotater.h"
#include "world/furniture/sit_spot.h"
#include "world/furniture/stick_to_object.h"
#include "world/guild_grounds/frame_rate_counter.h"
#include "world/guild_grounds/guild_flag.h"
#include "world/guild_grounds/guild_outpost.h"
#include "world/guild_grounds/hall_of_fame_record.h"
#include "world/guild_grounds/king_of_the_hill.h"
#include "world/interaction/dialogue_triggers.h"
#include "world/interaction/interaction.h"
#include "world/interaction/npc_animator_controller.h"
#include "world/interaction/story_flag_objects.h"
#include "world/mechanisms/colossal_battery.h"
#include "world/mechanisms/doors.h"
#include "world/mechanisms/expanding_bridge.h"
#include "world/mechanisms/garbage_dump_gate.h"
#include "world/mechanisms/lower_when_killed.h"
#include "world/mechanisms/piano_key_door.h"
#include "world/missions/mission_panel.h"
#include "world/objects/damage_on_contact.h"
#include "world/objects/damageable_object.h"
#include "world/objects/donation_schedule_sign.h"
#include "world/objects/flammable_object.h"
#include "world/objects/play_sound_effect_on_hit.h"
#include "world/objects/poison_damage_region.h"
#include "world/props/hit_props.h"
#include "world/props/lawn_mower.h"
#include "world/props/palm_tree.h"
#include "world/props/squish_when_stood_on.h"
#include "world/props/tongue_tiki.h"
#include "world/props/tree_hit_detector.h"
#include "world/shared_objects/bargain_bin.h"
#include "world/shared_objects/billboard.h"
#include "world/shared_objects/donation_drone.h"
#include "world/shared_objects/emerald_vendor.h"
#include "world/sound/carry_over_music_loop.h"
#include "world/sound/change_music_on_trigger.h"
#include "world/sound/music_reducer.h"
#include "world/sound/sound_trigger.h"
#include "world/switches/gate_open_pad.h"
#include "world/switches/play_music_note_on_stand_on.h"
#include "world/switches/presence_recorders.h"
#include "world/switches/stand_on_switch.h"
#include "world/switches/switch_listeners.h"

namespace vh {

// Each type is named once, so check a new line against the whole list and not just its neighbours,
// as related types can stand far apart. Long stretches run alphabetically, but a heading comment
// covers only the lines that follow it closely, and several stretches begin without one. A class
// of static functions such as CutSceneManager is no component and has no line.
void RegisterWorldComponents(ComponentRegistry& registry) {
    // Shares its header with CameraTweenIn, so that include has to stay for as long as either of
    // the two is listed.
    registry.Add<CameraAutoAdjustSize>();
    // The cutscene code looks this type up on the main camera to aim it at the local player again
    // after a scene change; where the camera has none, that step is skipped.
    registry.Add<CameraFollowObject>();
    registry.Add<CameraTweenIn>();
    registry.Add<CarryOverMusicLoop>();
    registry.Add<ChangeMusicOnTrigger>();
    // Describes no members and finds its boxes by itself when it starts, yet it is listed like the
    // rest: describing a type's members and registering the type are separate steps.
    registry.Add<ClimbSpot>();
    registry.Add<ConstructionHatTrigger>();
    registry.Add<DamageOnContact>();
    registry.Add<DamageableObject>();
    registry.Add<DialoguePositionTrigger>();
    registry.Add<DrumKit>();
    registry.Add<EventDisabler>();
    registry.Add<FadeMusicTrigger>();
    registry.Add<FlammableObject>();
    registry.Add<FlickerSprite>();
    registry.Add<FreezableObject>();
    // The alphabetical run that began with the camera types stops above this line; this type and
    // the next are added after it.
    registry.Add<ColossalBattery>();
    registry.Add<GarbageDumpGate>();
    // Plates, switches and the mechanisms of areas.
    registry.Add<ExpandingBridge>();
    registry.Add<FacilityBossDoor>();
    registry.Add<GateOpenPad>();
    registry.Add<GateTimedOpen>();
    registry.Add<IceGyroid>();
    registry.Add<LabDoor>();
    registry.Add<LowerWhenKilled>();
    registry.Add<ObjectsInMeTriggerRecorder>();
    registry.Add<ObjectsOnMeRecorder>();
    registry.Add<PianoKeyDoor>();
    registry.Add<PlayMusicNoteOnStandOn>();
    registry.Add<RaisingSwitchWall>();
    registry.Add<SingingLogHeadTree>();
    registry.Add<StandOnSwitch>();
    registry.Add<SwitchClockTimer>();
    registry.Add<SwitchSpawner>();
    registry.Add<WoodMusicalPlatform>();
    // The plates and switches end above. From here a general alphabetical run goes on, from
    // interaction and items to chat and position helpers, up to the next heading.
    registry.Add<Interaction>();
    // Its partner SpacePodCutscene comes from the same header but is listed further down, among
    // the names with S.
    registry.Add<IntroMenu>();
    registry.Add<ItemDrop>();
    registry.Add<ItemFireUpgrades>();
    registry.Add<ItemUpgrades>();
    registry.Add<MissionPanel>();
    registry.Add<MusicReducer>();
    registry.Add<NPCAnimatorController>();
    registry.Add<NPCChatBox>();
    registry.Add<NPCChatResponse>();
    registry.Add<OneShotPlayer>();
    registry.Add<OriginalPositionHolder>();
    registry.Add<StickToObject>();
    // Seats, movers and props that come alive when touched.
    registry.Add<ConveyorBelt>();
    registry.Add<MoveObject>();
    registry.Add<ObjectRemovalArea>();
    registry.Add<ObjectSpawner>();
    registry.Add<PlayAnimOnTrigger>();
    registry.Add<PlayWhenTouched>();
    registry.Add<SitSpot>();
    // The seats and movers end above, and another mixed run starts, with sounds, triggers, areas
    // and menus side by side.
    registry.Add<PlaySoundEffectOnHit>();
    registry.Add<PoisonDamageRegion>();
    registry.Add<Portal>();
    registry.Add<BorderPlanting>();
    registry.Add<RandomizeAudioSource>();
    registry.Add<RandomizeAudioSourceStart>();
    registry.Add<RemoveIfEventIsComplete>();
    registry.Add<Rotater>();
    registry.Add<SetEventFlagOnTrigger>();
    registry.Add<SmokeBombTrigger>();
    registry.Add<SoundMaterial>();
    registry.Add<SoundTrigger>();
    // IntroMenu searches the next scene for an object of this type to hand over the sign-up data.
    // If it finds none, the data goes no further.
    registry.Add<SpacePodCutscene>();
    registry.Add<TalkTrigger>();
    registry.Add<TimeAndLight>();
    registry.Add<TurnColor>();
    registry.Add<VorupediaMenu>();
    registry.Add<VorupediaInfoMenu>();
    // The cutscene types start here. This one is the base of the next two and can also be used by
    // itself, for a timeline that needs just the pause and end signals.
    registry.Add<BasicTimelineCalls>();
    // Derives from BasicTimelineCalls and names it as its base in its description, but still has a
    // line of its own, as does EndCutScene below.
    registry.Add<CutScene>();
    registry.Add<EndCutScene>();
    // This type and the next share a header but work differently: this one polls a number that the
    // timeline keys, while the next acts when its methods are called by signals.
    registry.Add<PlayerCutSceneFrontBackController>();
    registry.Add<PlayerEndCutsceneSignalReceiver>();
    registry.Add<XantisCameraPanner>();
    // The cutscene types end above; signs, the bargain bin, drones and the vendor follow without a
    // heading.
    registry.Add<DonationScheduleSign>();
    registry.Add<BargainBin>();
    registry.Add<Billboard>();
    registry.Add<DonationDrone>();
    registry.Add<DonationDroneLocation>();
    registry.Add<EmeraldVendor>();
    // Outposts, the hill, guild flags and the hall of fame.
    registry.Add<FrameRateCounter>();
    registry.Add<GuildFlag>();
    registry.Add<GuildOutpost>();
    registry.Add<HallOfFameRecord>();
    registry.Add<KingOfTheHillOnHillSign>();
    registry.Add<KingOfTheHillPreviousLeadersSign>();
    registry.Add<KingOfTheHillRemainingSign>();
    registry.Add<KingOfTheHillRing>();
    registry.Add<OutpostSign>();
    // The scenes' ambience: lights, plants, creatures, sprites and what adapts them to the quality level.
    registry.Add<AnimationAutoDestroy>();
    registry.Add<AnimationStateRandomCycleOffsetter>();
    registry.Add<AutoAdjustShaderQuality>();
    registry.Add<ButterflyMovement>();
    registry.Add<ClothPlayerEnabler>();
    registry.Add<CreateEffect>();
    registry.Add<DanceLight>();
    registry.Add<DestroyOnIOS>();
    registry.Add<DestroyOnMobile>();
    registry.Add<EnableLightAtTime>();
    registry.Add<LightFlicker>();
    registry.Add<ParallaxBackground>();
    registry.Add<PropagateVisibleMessagesToParent>();
    registry.Add<PulseLightEffect>();
    registry.Add<QualityDisabler>();
    registry.Add<RiseAndFadeText>();
    registry.Add<SpriteAnimator>();
    registry.Add<TreeSway>();
    registry.Add<VegetationSway>();
    // How things are drawn: hue, pictures from the web, the front overlay, normals and shadows.
    registry.Add<ModifyHue>();
    registry.Add<NormalFlipper>();
    registry.Add<Overlayer>();
    registry.Add<ShadowObject>();
    registry.Add<URLToMaterial>();
    // Props that answer blows and feet.
    registry.Add<ActivateRigidBodyOnHit>();
    registry.Add<Coconut>();
    registry.Add<CuttableObject>();
    registry.Add<DestroyOnImpact>();
    registry.Add<GotoAnimationWhenHit>();
    registry.Add<LawnMower>();
    registry.Add<MoveWhenHitByWeapon>();
    registry.Add<PalmTree>();
    registry.Add<ShakeWhenHit>();
    registry.Add<SquishWhenStoodOn>();
    registry.Add<TongueTiki>();
    registry.Add<TreeHitDetector>();
    registry.Add<WobbleWhenScreenShake>();
}

}  // namespace vh
