#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Animator;
class BasicWalkMover;
class InputPresser;
class Light;
class RigidBody;
class Sound;

/// The brain of the factory: it spits volleys of bouncing flames at the nearest player and electrifies the marked floor
/// of its hall, flashing as it does.
class MultiplexCortex final : public Component {
public:
    static constexpr int FIREBALLS_PER_ATTACK = 5;
    static constexpr std::string_view GroundName = "floor shock area";

    void Describe(Members& members) override;

    /// An animation event: a heavy step that shakes the view.
    void Footstep();
    /// An animation event: the floor shock, which hurts whoever stands on the marked floor.
    void InitiateGroundShock();

    Asset<Template> Fireball_template;
    Asset<Sound> FootStomp;
    Ref<Light> AttackLight;

private:
    void OnStart() override;
    void OnStep() override;
    Routine Volley();
    Routine ShockCheck(float seconds);
    Routine LightFlash();

    Ref<InputPresser> TheInputPresser;
    Ref<Animator> TheAnimator;
    Ref<RigidBody> RB;
    Ref<BasicWalkMover> TheMover;
    Ref<Object> ShockGround;
    float LightStartRage = 0;
};

}  // namespace vh
