#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class Label;

/// A card with a headline and a line of text, from the server's "notify". Cards stand one below another for 10 seconds.
class Notification final : public Component {
public:
    /// The cards alive, in the order they started.
    static const std::vector<Ref<Notification>>& AllNotifications() { return *Cards; }

    void Init(std::string_view title, std::string_view info, const std::vector<Asset<Sound>>& sounds);

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    static inline RunLocal<std::vector<Ref<Notification>>> Cards;

    Ref<Label> Headline_txt, Info_txt;
};

}  // namespace vh
