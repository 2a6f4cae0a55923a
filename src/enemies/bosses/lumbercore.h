#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Animator;
class EnemyInfo;
class InputPresser;
class Message;
class Sound;

/// The tree giant of the old wood: it slams whoever comes near, hurls the two crates in its hands at the nearest player
/// and calls up its saplings, which the room sends.
class Lumbercore final : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: the aura of a summoning.
    void Summon();
    /// An animation event: throws both crates at the nearest player in reach.
    void ThrowBoxes();

    Asset<Sound> Roar_sound;
    Asset<Template> WoodBox_template, SummonAura_template, SpawnedSummon_template, HitPlayer_template;
    Ref<Object> LeftHandBox, RightHandBox;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(const Contact& contact) override;
    bool OnSpawn(const Message& message);

    Ref<Animator> TheAnimator;
    Ref<InputPresser> Presser;
    Ref<EnemyInfo> EInfo;
};

}  // namespace vh
