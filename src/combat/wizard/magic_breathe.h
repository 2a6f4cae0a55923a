#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/asset_loader_extensions.h"
#include "core/init_convention.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class Collider;
class InputPresser;
class Message;
class ParticleSystem;
class PlayerSpecialSkills;

/// A stream of magic fire from a wizard's mouth. Where it aims is the caster's pointer, and the caster's client tells
/// the others, so it points the same way on every client.
class MagicBreathe final : public Component {
public:
    void Describe(Members& members) override;

    void Init(const Ref<PlayerSpecialSkills>& caster, bool isPrimary);
    /// The relayed "mPos" of the caster: where it stands and aims.
    bool OnServerMessage(const Message& message);

    static const std::vector<Ref<MagicBreathe>>& AllBreathes() { return *m_AllBreathes; }
    static std::uint16_t GetActiveBreathes(const PlayerSpecialSkills& player);

    AssetReference<Template> EnemyHitEffect_asset;
    Ref<ParticleSystem> Glow, Smoke, Embers;
    Ref<PlayerSpecialSkills> Caster;
    Ref<Animator> CasterAnimator;
    Ref<InputPresser> Presser;
    /// Physics steps that each collider has spent in the flame since its last hit.
    std::unordered_map<const Collider*, std::uint32_t> FoesInTrigger;
    bool IsPrimary = true;
    Vec3 TargetPos{0};

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerStay(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;

    Routine SpendMagicPoints();
    Routine SendAim();
    Routine FollowAim();
    bool Qualifies(const Collider& other) const;
    void Hit(const Collider& other);

    InitFlag Initialized;

    static inline RunLocal<std::vector<Ref<MagicBreathe>>> m_AllBreathes;
};

}  // namespace vh
