#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Message;
class PlayerOtherData;
class PlayerSpecialSkills;
class PlayerStatsEquips;
class Scene;
class Sound;
class Template;

/// The wizard's protection field: a bubble round the caster that the room lets take hits in the caster's place. With
/// "defensive field" or "healing field" it covers the friends inside it too; only the caster's client tells the room
/// who they are.
class ForceField final : public Component {
public:
    void Describe(Members& members) override;

    /// No guard: a second call starts it over.
    void Init(const Ref<PlayerSpecialSkills>& pSkills);
    /// Its full size, which is also the diameter of the electric field.
    float ForceFieldFullScale() const;
    /// A hit: a flash where it was struck, and a shudder.
    void Damaged();
    void PlayerExitedField(const Ref<PlayerStatsEquips>& player);
    /// "ffDmged", "fFieldNearEnd" and "fFieldEnd" of the caster.
    bool OnServerMessage(const Message& message);

    /// Whether a loaded scene is an area, which the wizard's fields live on through.
    static bool IsAreaScene(std::string_view sceneName);
    static std::string AssistMarkName(std::string_view playerName);

    Asset<Template> HitEffect_template, BurstEffect_template, HealNova_template, AssistEffect_template,
        DamageText_template;
    Asset<Sound> ForceFieldHit_sound;
    Ref<PlayerSpecialSkills> PSkills;
    Ref<PlayerOtherData> POtherData;
    /// The caster first.
    std::vector<Ref<PlayerStatsEquips>> PlayersInMe;
    bool EffectsOthers = false;

private:
    void OnStep() override;
    void OnDestroy() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;

    /// The player whom the collider belongs to, when the field covers such a one.
    Ref<PlayerStatsEquips> Coverable(const Contact& contact) const;
    void PlayerEnteredField(const Ref<PlayerStatsEquips>& player);
    void ShowAbsorbed(std::uint32_t amount);
    void End(bool burst);
    void OnSceneLoaded(const Ref<Scene>& scene);
    Routine Blink();
    Routine HealNova();
};

}  // namespace vh
