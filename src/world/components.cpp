#include "engine/scene/component.h"
#include "world/ambience/flicker_sprite.h"
#include "world/areas/portal.h"
#include "world/areas/time_and_light.h"
#include "world/camera/camera_auto_adjust_size.h"
#include "world/camera/camera_follow_object.h"
#include "world/climbing/climb_spot.h"
#include "world/cutscenes/intro_menu.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/drops/item_drop.h"
#include "world/drops/item_fire_upgrades.h"
#include "world/drops/item_upgrades.h"
#include "world/drums/drum_kit.h"
#include "world/effects/turn_color.h"
#include "world/encyclopedia/vorupedia_menu.h"
#include "world/freezing/freezable_object.h"
#include "world/furniture/original_position_holder.h"
#include "world/furniture/rotater.h"
#include "world/furniture/stick_to_object.h"
#include "world/interaction/dialogue_triggers.h"
#include "world/interaction/interaction.h"
#include "world/interaction/npc_animator_controller.h"
#include "world/interaction/story_flag_objects.h"
#include "world/mechanisms/colossal_battery.h"
#include "world/mechanisms/garbage_dump_gate.h"
#include "world/missions/mission_panel.h"
#include "world/objects/damage_on_contact.h"
#include "world/objects/damageable_object.h"
#include "world/objects/donation_schedule_sign.h"
#include "world/objects/flammable_object.h"
#include "world/objects/play_sound_effect_on_hit.h"
#include "world/objects/poison_damage_region.h"
#include "world/shared_objects/bargain_bin.h"
#include "world/sound/carry_over_music_loop.h"
#include "world/sound/change_music_on_trigger.h"
#include "world/sound/music_reducer.h"
#include "world/sound/sound_trigger.h"

namespace vh {

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<CameraAutoAdjustSize>();
    registry.Add<CameraFollowObject>();
    registry.Add<CameraTweenIn>();
    registry.Add<CarryOverMusicLoop>();
    registry.Add<ChangeMusicOnTrigger>();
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
    registry.Add<ColossalBattery>();
    registry.Add<GarbageDumpGate>();
    registry.Add<Interaction>();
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
    registry.Add<PlaySoundEffectOnHit>();
    registry.Add<PoisonDamageRegion>();
    registry.Add<Portal>();
    registry.Add<RandomizeAudioSource>();
    registry.Add<RandomizeAudioSourceStart>();
    registry.Add<RemoveIfEventIsComplete>();
    registry.Add<Rotater>();
    registry.Add<SetEventFlagOnTrigger>();
    registry.Add<SmokeBombTrigger>();
    registry.Add<SoundMaterial>();
    registry.Add<SoundTrigger>();
    registry.Add<SpacePodCutscene>();
    registry.Add<TalkTrigger>();
    registry.Add<TimeAndLight>();
    registry.Add<TurnColor>();
    registry.Add<VorupediaMenu>();
    registry.Add<DonationScheduleSign>();
    registry.Add<BargainBin>();
}

}  // namespace vh
