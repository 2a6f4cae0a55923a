#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Message;
class ParticleSystem;
class PlayerSpecialSkills;
class Scene;
class Sound;
class Template;

/// A ring of orbs round a wizard's protection field. An orb that touches a foe is spent on it, and the client that the
/// hit concerns reports it.
class MagicOrbsField final : public Component {
public:
    void Describe(Members& members) override;

    /// No guard: a second call binds it again.
    void Init(const Ref<PlayerSpecialSkills>& creator);
    /// "fFieldEnd" of the creator ends the ring with the field.
    bool OnMessage(const Message& message);
    void OnQualityChanged(int quality);
    /// Empties the orbs' target slots.
    void ClearNearTriggers();

    Asset<Sound> Hit_sound;
    Asset<Template> HitEffect_template;
    /// The skill whose first value is the number of orbs, and that a hit names.
    std::string SkillName = "orb field";
    Ref<PlayerSpecialSkills> Creator;
    Ref<ParticleSystem> MainOrbs;

private:
    void OnStart() override;
    void OnSceneLoaded(const Ref<Scene>& scene);
    Routine RefreshTargets();
    void OrbsHit(const std::vector<Vec3>& orbs);
    void ReportHit(Vec3 orb, bool pvp);
};

}  // namespace vh
