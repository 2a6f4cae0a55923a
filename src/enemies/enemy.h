#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/asset_loader_extensions.h"
#include "engine/base/text.h"
#include "engine/scene/component.h"

namespace vh {

class AudioSource;
class EnemyInfo;
class Message;
class Sound;

/// What every enemy has: its name in the room, the server's damage, healing and removal, the hit it shows and the way
/// it dies. The room decides its health; every client shows the same.
class Enemy final : public Component {
public:
    void Describe(Members& members) override;

    /// The living ones, in the order in which they started.
    static const std::vector<Ref<Enemy>>& AllEnemies() { return *m_AllEnemies; }
    /// Where the enemy of that name was last, also after it died; zero for a name never seen.
    static Vec3 GetSceneEnemyPosition(std::string_view name);

    /// Gives the enemy the server's name for it and from then on hears the room. Once only.
    void Init(const std::string& name);
    bool OnServerMessage(const Message& message);

    /// An animation event: plays the clip unless the machine is between two states.
    void PlaySound(const Asset<Sound>& clip);
    /// Sized to the enemy's collider, at most `maxScale`, half a unit above it.
    void CreateSizedEffect(const AssetReference<Template>& asset, float maxScale);
    Ref<Object> CreateSizedEffect(const Asset<Template>& original, float maxScale);
    void CreateDeathEffects();

    /// The damage of every hit that the room reports, after the health is set and before a death.
    Event<std::int32_t> OnDamgedEventDispatcher;

    Asset<Template> DamageText_template, DeathParticles_template, PoisonCloud_template, ShockEffect_template,
        ShrapnelExplosion_template;
    Asset<Template> UniqueDeathEffect_template;
    AssetReference<Template> HealEffect_asset, PoisonDeathEffect_asset, FireDeath_asset, ElectricDeath_asset,
        IceDeath_asset;
    /// What a weapon plays when it strikes this enemy.
    Asset<Sound> BodyHit_sound;
    Asset<Sound> UniqueHurt_sound, UniqueDeath_sound;
    Vec3 DeathEffectPositionOffset{0};
    Color PrimaryColor = Colors::White;
    bool BreakApart = true, RandomizeBreakApart = false, CreateParticles = true;

    Ref<Object> ExistingShockEffect, ExistingPoisonEffect;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;

    bool OnDamageMessage(const Message& message);
    bool OnHealMessage(const Message& message);
    /// A player's shrapnel bursts out of this enemy; the others who hear of it may burst too.
    void OnShrapnelMessage(const Message& message);
    void ShowHit(const Message& message);
    Ref<Object> ShowNumber(std::int64_t amount, std::optional<Color> colour);
    void Tint(Color colour, float seconds);
    /// Whether a camera sees the enemy's first renderer.
    bool IsShown() const;
    float SizeOfCollider() const;

    using Positions = std::unordered_map<std::string, Vec3, TextHash, std::equal_to<>>;

    static inline RunLocal<std::vector<Ref<Enemy>>> m_AllEnemies;
    static inline RunLocal<Positions> AllEnemyPositions;

    Ref<EnemyInfo> Info;
    bool InitCalled = false;
};

}  // namespace vh
