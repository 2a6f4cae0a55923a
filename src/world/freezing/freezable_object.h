#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Message;

/// The ice on an object, which the room lays on and takes off; every client shows it alike. The object is frozen for
/// as long as its ice effect lives, also while the effect dies out after a thaw.
class FreezableObject final : public Component {
public:
    void Describe(Members& members) override;

    bool Frozen() const { return static_cast<bool>(IceEffect); }
    /// Lays the ice on, or keeps thawing ice from dying out.
    void Freeze();
    /// Lets the ice die out.
    void Unfreeze();
    bool OnServerMessage(const Message& message);

    Asset<Template> IceEffect_template;
    Asset<Sound> Freeze_sound;
    Ref<Object> IceEffect;

private:
    void OnStart() override;
    void SetIceLooping(bool loop);
};

}  // namespace vh
