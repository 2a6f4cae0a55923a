#pragma once

#include "core/init_convention.h"
#include "engine/scene/component.h"

namespace vh {

class Message;
class PlayerSpecialSkills;
class Scene;

/// A sphere of lightning round a wizard's protection field that shocks one foe inside it at a time.
class ElectricField final : public Component {
public:
    void Describe(Members& members) override;

    /// Seconds between shocks, half as long with a wand in each hand.
    static constexpr float SHOCK_INTERVALS = 1.0f;

    void Init(const Ref<PlayerSpecialSkills>& creator, float scaleSize);
    /// "fFieldEnd" of the caster ends it with the field.
    bool OnMessage(const Message& message);

    Ref<PlayerSpecialSkills> Caster;
    /// Seconds since the scene loaded.
    float LastShockTime = 0;
    bool DoDamageFromPrimary = true;

private:
    void OnTriggerStay(const Contact& contact) override;
    void OnSceneLoaded(const Ref<Scene>& scene);

    InitFlag Initialized;
};

}  // namespace vh
