#pragma once

#include "engine/audio/sound.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace vh {

class BoxCollider;
class PlayerStatsEquips;
class RigidBody;
class SpriteRenderer;

/// A carved head that, struck, opens its mouth and sticks out its tongue, carrying whoever stands on it away from the
/// viewer and back.
class TongueTiki final : public Component {
public:
    void Describe(Members& members) override;
    void OnHit(Ref<PlayerStatsEquips> player, bool primary, bool tipHit);

    Ref<Object> HeadTop;
    /// Drawn at a height that grows and shrinks; its box follows.
    Ref<SpriteRenderer> Tongue;
    Asset<Sound> Voice_sound;
    bool HeadOpen = false;
    float TongueFullLength = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine StickOutTongue();
    Routine MoveHead(Vec3 from, Vec3 to);
    /// Draws the tongue at this height, fits its box, and carries the riders along z.
    void ShapeTongue(float height, float carry);
    /// The bodies whose ground is the tongue.
    std::vector<Ref<RigidBody>> Riders() const;

    static constexpr float HeadSeconds = 0.2f, HeadLift = 0.3f, Growth = 0.1f, Carry = 0.2f, HoldSeconds = 3;

    Ref<BoxCollider> TongueBox;
    Vec3 BoxSize{1}, BoxCenter{0};
};

}  // namespace vh
