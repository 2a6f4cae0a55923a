#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Template;

/// Shows an emote above its player for each emote button, one at a time; each emote removes itself when it has played.
class Emojis final : public Component {
public:
    void Describe(Members& members) override;

    AssetReference<Template> Angry, Crying, Laughing, Love, Happy, Surprised, Pensive;

private:
    void OnEnable() override;
    void Show(const AssetReference<Template>& emote);
};

}  // namespace vh
