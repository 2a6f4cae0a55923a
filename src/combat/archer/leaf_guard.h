#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Collider;
class NetworkService;
class PlayerSpecialSkills;
class SphereCollider;

/// The cloud of leaves around an archer, from the room's "leafG" to its "endLeafG". With "razor guard" the leaves cut
/// whatever the archer may hurt, one foe at a time.
class LeafGuard final : public Component {
public:
    void Describe(Members& members) override;

    void Init(const Ref<PlayerSpecialSkills>& pSkills);

    /// The leaves cut at most once in so many seconds, whoever they cut.
    static constexpr float CUT_INTERVALS = 0.3f;

    Asset<Template> LeafSlice_effect;
    bool IsRazorLeaf = false;
    /// Only of the local archer.
    Ref<NetworkService> CasterService;
    /// Seconds since the scene loaded.
    float TimeOfLastDamage = 0;
    Ref<SphereCollider> TheCollider;
    Ref<PlayerSpecialSkills> Caster;

private:
    void OnTriggerStay(const Contact& contact) override;

    /// The slice shows where it is seen; the client whom the cut concerns reports it.
    void Cut(const Collider& other);
};

}  // namespace vh
