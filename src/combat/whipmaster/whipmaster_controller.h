#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class Collider;
class DicingWhirlSpiral;
class InputPresser;
class Message;
class PlayerSpecialSkills;
class PlayerStatsEquips;
class Snake;
class Tornado;

/// The whip of a player: on every player object, whatever its class, and at work while a whip is wielded. It aims the
/// whip, keeps the aim in step across the room, tells a tip hit from a plain one, and runs the whipmaster's skills:
/// the double-tap sonic boom, the whirl with its cutting spiral, the tornado and the snakes.
class WhipmasterController final : public Component {
public:
    static constexpr float WHIP_TIP_RADIUS = 1.1f;
    static constexpr float SONIC_BOOM_DOUBLE_TAP_INTERVAL = 0.28f;

    void Describe(Members& members) override;

    /// The current whip is a sonic boom: every tip hit is one until the next press outside a whip.
    bool DoSonicBoom() const { return m_DoSonicBoom; }
    void SetDoSonicBoom(bool value) { m_DoSonicBoom = value; }
    /// "enchanted tip" is learnt and its mana is there.
    bool CanDoEnchantedTip() const;

    /// Whether the collider lies within reach of the whip's end.
    bool IsTipHitting(const Collider& collider) const;
    /// Bends the aim onto the nearest foe near it.
    void AssistWhipDir();
    void CreateDicingWhirl();
    void OnAttackChanged(bool pressed);
    bool OnMessage(const Message& message);
    /// Animation events of the tornado and the snakes; the clip names the snake's template.
    void CastTornado();
    void CastSnakes(const TemplateReference<Snake>& snake);

    TemplateReference<DicingWhirlSpiral> SpiralEffect;
    TemplateReference<Tornado> Tornado_template;
    AssetReference<Template> SonicBoom_asset, SonicBoomPowerup_asset, EnchantedTipExplosion_asset,
        EnchantedTipPowerup_asset;
    /// The whip, which carries the first weapon's hitbox and the spline that is drawn from the hand to the tip.
    Ref<Object> Weapon;
    /// The point to which the whip's end is drawn; its trigger, named "whip target", is the whip's hitbox.
    Ref<Object> WhipTarget;
    Ref<Animator> TheAnimator;
    /// Where the whip aims: the local player's pointer, or what the room last told of another's.
    Vec3 ShootAimPosition{0};
    Ref<InputPresser> Presser;
    Ref<PlayerStatsEquips> PStats;
    Ref<PlayerSpecialSkills> PSkills;
    float TimeSinceLastWhirlMPDeduction = 0;
    bool WhirlingLastFrame = false;
    float TimeOfLastAttackPress = -1000;
    /// Mana is charged on every other sonic boom.
    bool UseMPNextSonicBoom = false;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnTriggerEnter(const Contact& contact) override;

    bool IsWielded() const;
    bool IsLocal() const;
    void SendAim(bool onlyWithOthers);
    void FaceAim();
    void TrySonicBoom();
    void WhipFrame(float frame);
    void WhirlFrame();
    /// The whip's y axis points at the aim.
    void PointWhipAtAim();
    /// An effect at the player's feet, a little nearer the viewer.
    void CreateAtFeet(const AssetReference<Template>& effect);
    /// An effect at the whip's end, grown by a tenth for each level of the skill.
    void CreateAtTip(const AssetReference<Template>& effect, std::string_view skill);

    bool m_DoSonicBoom = false;
    /// The depth of the whip's end below the whip, which no clip changes.
    float TipRestDepth = 0;
};

}  // namespace vh
